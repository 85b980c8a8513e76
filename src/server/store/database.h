#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace strivane::server {

/// A statement's text. Only a constant converts to it, so values can reach the database as parameters alone.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// One connection to the server's SQLite file, for one thread: the first that runs a statement on it once it is made.
/// Any other ends the program, as its fault. Every failure throws a std::runtime_error.
class Database {
public:
    /// Makes the file and its tables if need be.
    explicit Database(const std::filesystem::path& file);

    /// The number of rows changed.
    template <class... Args>
    int Execute(Sql sql, const Args&... args) {
        Rows<>(sql, args...);
        return Changes();
    }

    template <class... Columns, class... Args>
    std::vector<std::tuple<Columns...>> Rows(Sql sql, const Args&... args) {
        Run run(Prepare(sql));
        (run.Bind(args), ...);
        std::vector<std::tuple<Columns...>> rows;
        while (run.Step()) {
            std::apply([&](auto&... columns) { (run.Read(columns), ...); }, rows.emplace_back());
        }
        return rows;
    }

    /// The first row, if there is one.
    template <class... Columns, class... Args>
    std::optional<std::tuple<Columns...>> Row(Sql sql, const Args&... args) {
        auto rows = Rows<Columns...>(sql, args...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <class Column, class... Args>
    std::optional<Column> Value(Sql sql, const Args&... args) {
        auto row = Row<Column>(sql, args...);
        return row ? std::optional(std::get<0>(std::move(*row))) : std::nullopt;
    }

    /// What `work` writes is kept together, or, when it throws, not at all. Transactions do not nest.
    void Transaction(const std::function<void()>& work);

private:
    /// One use of a prepared statement.
    class Run {
    public:
        explicit Run(sqlite3_stmt* statement) : _statement(statement) {}
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        void Bind(std::int64_t value);
        void Bind(std::string_view value);
        /// True while there is a row to read.
        bool Step();
        void Read(int& value);
        void Read(std::int64_t& value);
        void Read(std::string& value);

    private:
        sqlite3_stmt* _statement;
        int _bound = 0;
        int _column = 0;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void CreateTables();
    void RunUpgrade(Sql script, void (*rewrite)(Database&));
    void RunScript(Sql script);
    sqlite3_stmt* Prepare(Sql sql);
    int Changes() const;

    /// Ends the program unless this is the connection's own thread.
    void CheckThread();

    std::atomic<std::thread::id> _thread;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

} // namespace strivane::server
