#include "server/store/database.h"

#include "server/store/schema.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace strivane::server {
namespace {

/// How long a write waits for that of another process, such as set-data.
constexpr int kBusyMilliseconds = 5000;

[[noreturn]] void Fail(sqlite3* connection) {
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
}

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) {
        Fail(connection);
    }
}

} // namespace

Database::Database(const std::filesystem::path& file) try {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, {});
    _connection.reset(connection);
    Check(connection, opened);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // A commit is with the system before it returns, so it outlives the process; the disk is only waited for at
    // checkpoints.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    CreateTables();
    // The thread that makes it may hand it on.
    _thread = std::thread::id();
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
}

void Database::CreateTables() {
    Transaction([this] {
        int version = Value<int>("PRAGMA user_version").value();
        if (version == 0) {
            RunScript(kSchema);
            version = 1;
        }
        if (version < 0 || version > kSchemaVersion) {
            throw std::runtime_error("it was written by a newer version of the server");
        }
        static_assert(std::size(kUpgrades) == kSchemaVersion - 1);
        // Each step in turn, from the file's own version on; every script ends by setting the version that it makes.
        [&]<std::size_t... step>(std::index_sequence<step...>) {
            ((version <= static_cast<int>(step) + 1 ? RunUpgrade(kUpgrades[step].script, kUpgrades[step].rewrite)
                                                    : void()),
             ...);
        }(std::make_index_sequence<std::size(kUpgrades)>());
    });
}

void Database::RunUpgrade(Sql script, void (*rewrite)(Database&)) {
    RunScript(script);
    if (rewrite != nullptr) {
        rewrite(*this);
    }
}

void Database::Transaction(const std::function<void()>& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Some errors have rolled back already, and then this fails harmlessly.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::RunScript(Sql script) {
    Check(_connection.get(), sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    CheckThread();
    auto& kept = _statements[sql.text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(_connection.get(), sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::CheckThread() {
    std::thread::id thread;
    if (!_thread.compare_exchange_strong(thread, std::this_thread::get_id()) && thread != std::this_thread::get_id()) {
        fmt::print(stderr, "strivane-server: two threads used one connection to the database\n");
        std::abort();
    }
}

int Database::Changes() const {
    return sqlite3_changes(_connection.get());
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Run::~Run() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

void Database::Run::Bind(std::int64_t value) {
    Check(sqlite3_db_handle(_statement), sqlite3_bind_int64(_statement, ++_bound, value));
}

void Database::Run::Bind(std::string_view value) {
    // A null pointer would bind NULL. The arguments outlive the run, so they need no copy.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_db_handle(_statement),
          sqlite3_bind_text64(_statement, ++_bound, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Database::Run::Step() {
    _column = 0;
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Fail(sqlite3_db_handle(_statement));
    }
    return result == SQLITE_ROW;
}

void Database::Run::Read(int& value) {
    value = sqlite3_column_int(_statement, _column++);
}

void Database::Run::Read(std::int64_t& value) {
    value = sqlite3_column_int64(_statement, _column++);
}

void Database::Run::Read(std::string& value) {
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, _column))) {
        value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, _column)));
    }
    ++_column;
}

} // namespace strivane::server
