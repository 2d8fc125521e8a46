/*
 * Opens the file, runs the statements and gathers their rows through a callback, then closes the
 * database before it returns or throws.
 */
#include "support/settings_sql.hpp"

#include <stdexcept>

#include <sqlite3.h>

namespace nw {

std::vector<std::string> run_sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    std::vector<std::string> rows;
    const auto add_row = [](void* found, int count, char** values, char**) {
        std::string row;
        // A NULL becomes an empty column: 1, NULL, 3 gives "1||3".
        for (int column = 0; column < count; ++column)
            row += (column ? "|" : "") + std::string(values[column] ? values[column] : "");
        static_cast<std::vector<std::string>*>(found)->push_back(row);
        return 0;
    };
    char* error = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    if (result == SQLITE_OK) result = sqlite3_exec(database, sql.c_str(), add_row, &rows, &error);
    // Copied before its source is freed. When opening fails there is no `error`, and the handle
    // tells why.
    const std::string message = error ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    // Needed after a failed opening as well, since SQLite usually gives a handle even then.
    sqlite3_close(database);
    if (result != SQLITE_OK) throw std::runtime_error(message);
    return rows;
}

}  // namespace nw
