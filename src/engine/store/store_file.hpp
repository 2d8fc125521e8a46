#pragma once

#include <stdexcept>

#include "engine/store/store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace nw {

struct StoreError : std::runtime_error {
    /// `Unreadable`: the file is there, but cannot be opened to be read. `Foreign`: it holds a table of settings that
    /// is not the game's. `Full`: the disk is.
    enum class Cause { Damaged, InUse, Unreadable, ReadOnly, Foreign, Full, Other };

    StoreError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}
    Cause cause;
};

/// The store's SQLite file. It stays locked while open, so that two copies of the game cannot spend one wallet twice.
/// Failures throw `StoreError`.
class StoreFile {
public:
    /// Reads the file into `values`, which are filled even when it then proves unwritable. A read-only file is
    /// refused before it is read, and can be read with `read_frozen`.
    StoreFile(const std::filesystem::path& file, Store::Values& values);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    /// For a folder that cannot be written, where even a reader could not make the journal that it needs.
    static Store::Values read_frozen(const std::filesystem::path& file);

    /// In one transaction. When the disk is full, it tries once more in the room that the file keeps.
    void write(const Store::Values& changes);

    /// Whether the file was there before, but held no settings: what it held, if anything, is lost.
    bool was_emptied() const { return was_emptied_; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    StoreFile() = default;

    void open(const std::string& name, int flags);
    /// Makes the file keep some free pages, and its journal the room to write them, while the disk has space.
    void keep_room();
    void write_once(const Store::Values& changes);
    /// Whether the file holds the game's table of settings.
    bool read(Store::Values& values);
    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// The first column of the first row.
    int number(const char* sql);
    /// Whether the statement gave a row.
    bool step(const Statement& statement);
    void check(int result) const;

    std::unique_ptr<sqlite3, Closer> database_;
    bool was_emptied_ = false;
};

}  // namespace nw
