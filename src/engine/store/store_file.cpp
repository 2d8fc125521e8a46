#include "engine/store/store_file.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/log.hpp"

namespace nw {
namespace {

/// Pages that the file keeps free, and its journal keeps the room for, so that progress can still be saved when the
/// disk fills up: a save rewrites a few of them.
constexpr int kRoomPages = 8;
/// Past this, the journal is cut back to it once it has been copied into the file.
constexpr int kJournalLimit = 64 * 1024;
constexpr int kJournalHeading = 32;

/// A count beyond the game's range stops at its end, as the wallet's sums do.
int within_range(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

std::string text_at(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const std::filesystem::path& file, Store::Values& values) {
    std::error_code unknown;
    const bool existed = exists(file, unknown);
    try {
        open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (const StoreError&) {
        // Only a file that is there can fail to be read; otherwise it is the folder that cannot be written.
        const int why = sqlite3_system_errno(database_.get());
        if (!existed || why == 0) throw;
        throw StoreError(StoreError::Cause::Unreadable, std::generic_category().message(why));
    }
    // Opened so, it cannot even be locked to be read.
    if (sqlite3_db_readonly(database_.get(), "main") == 1) throw StoreError(StoreError::Cause::ReadOnly, "read-only");
    execute("PRAGMA locking_mode = EXCLUSIVE");
    was_emptied_ = !read(values) && existed;
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The journal is kept when the file is closed, with the room that it has on the disk.
    int keep_journal = 1;
    sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep_journal);
    execute(fmt::format("PRAGMA journal_size_limit = {}", kJournalLimit).c_str());
    // Writing the version proves that the file can be written, and takes the lock.
    execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL); PRAGMA user_version = 1");
    keep_room();
}

StoreFile::~StoreFile() {
    if (!database_ || sqlite3_db_readonly(database_.get(), "main") != 0) return;
    int in_journal = -1;
    int copied = -1;
    const bool all_copied = sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, &in_journal,
                                                      &copied) == SQLITE_OK &&
                            in_journal == copied;
    const std::string journal = sqlite3_filename_wal(sqlite3_db_filename(database_.get(), "main"));
    // With a limit, closing would cut the journal to nothing, and its room would be lost.
    sqlite3_exec(database_.get(), "PRAGMA journal_size_limit = -1", nullptr, nullptr, nullptr);
    database_.reset();
    // Once the file holds all of it, nothing in the journal may be read again: it would be laid over whatever file is
    // found here next time, such as one put back from a copy. Without its heading it counts as empty, and keeps its
    // room.
    if (all_copied) {
        std::fstream heading(journal, std::ios::in | std::ios::out | std::ios::binary);
        if (heading) heading.write(std::string(kJournalHeading, '\0').data(), kJournalHeading);
    }
}

void StoreFile::keep_room() {
    if (number("PRAGMA freelist_count") >= kRoomPages) return;
    try {
        // Pages that are written and then freed stay in the file, and the journal keeps the size that they gave it.
        const std::string fill = fmt::format(
            "BEGIN; CREATE TABLE IF NOT EXISTS room (space BLOB); INSERT INTO room VALUES (zeroblob({})); COMMIT",
            kRoomPages * number("PRAGMA page_size"));
        execute(fill.c_str());
        execute("DROP TABLE room");
        sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } catch (const StoreError& error) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        log::info("The settings keep no room for a full disk: {}", error.what());
    }
}

Store::Values StoreFile::read_frozen(const std::filesystem::path& file) {
    std::string address = "file:";
    for (const unsigned char byte : file.string()) address += fmt::format("%{:02X}", byte);
    StoreFile frozen;
    frozen.open(address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    Store::Values values;
    frozen.read(values);
    return values;
}

void StoreFile::open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database_.reset(opened);
    check(result);
}

bool StoreFile::read(Store::Values& values) {
    const Statement health = prepare("PRAGMA quick_check");
    if (!step(health) || text_at(health.get(), 0) != "ok") check(SQLITE_CORRUPT);
    if (!step(prepare("SELECT 1 FROM sqlite_schema WHERE name = 'settings'"))) return false;

    sqlite3_stmt* selected = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), "SELECT key, value FROM settings", -1, &selected, nullptr);
    const Statement rows(selected);
    if (result == SQLITE_ERROR) throw StoreError(StoreError::Cause::Foreign, "its table of settings is not the game's");
    check(result);
    while (step(rows)) {
        Store::Value& value = values[text_at(rows.get(), 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            value = within_range(sqlite3_column_int64(rows.get(), 1));
        } else {
            // Reals too, as SQLite writes them: the store reads a whole one as the number that it is.
            value = text_at(rows.get(), 1);
        }
    }
    return true;
}

void StoreFile::write(const Store::Values& changes) {
    try {
        write_once(changes);
    } catch (const StoreError& error) {
        if (error.cause != StoreError::Cause::Full) throw;
        // The journal may have grown past its room: once it is copied into the file, it is written from its start.
        sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        write_once(changes);
    }
}

void StoreFile::write_once(const Store::Values& changes) {
    execute("BEGIN");
    try {
        const Statement put = prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
        for (const auto& [key, value] : changes) {
            sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const auto* text = std::get_if<std::string>(&value)) {
                sqlite3_bind_text(put.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_int(put.get(), 2, std::get<int>(value));
            }
            step(put);
            sqlite3_reset(put.get());
        }
        execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

int StoreFile::number(const char* sql) {
    const Statement query = prepare(sql);
    return step(query) ? sqlite3_column_int(query.get(), 0) : 0;
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool StoreFile::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
}

void StoreFile::check(int result) const {
    if (result == SQLITE_OK) return;
    if (result == SQLITE_BUSY) throw StoreError(StoreError::Cause::InUse, "another copy of the game is using it");
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
    const StoreError::Cause cause = result == SQLITE_FULL ? StoreError::Cause::Full
                                    : damaged             ? StoreError::Cause::Damaged
                                                          : StoreError::Cause::Other;
    throw StoreError(cause, sqlite3_errstr(result));
}

}  // namespace nw
