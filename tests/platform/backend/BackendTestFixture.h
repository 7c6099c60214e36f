/*
 * Gives the backend tests a LocalBackend on a throwaway database, a clock that moves only when a
 * test moves it, and holders that record what a request answered. A test passes a holder's Ok()
 * and Err() to a request, runs Frame() to tick the backend and drain the queue, and then reads the
 * holder. Backends made by MakeBackend() share the database file, the queue and the clock, so a
 * second one acts as another device or a later run of the game.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"

namespace dg::testing {

// What one request answered, and how often (it must be exactly once).
template <class T>
struct Answer {
    std::optional<T> value;
    std::optional<BackendError> error;
    int calls = 0;

    // The callback keeps a pointer to this object, so the holder must stay where it is until the
    // answer is in. Copying or returning it is fine after that.
    BackendSuccess<T> Ok() {
        return [this](const T& v) {
            value = v;
            ++calls;
        };
    }
    BackendFailure Err() {
        return [this](const BackendError& e) {
            error = e;
            ++calls;
        };
    }
    // Internal also comes back when no error was recorded, so look at value or calls to tell
    // whether an answer arrived.
    [[nodiscard]] BackendErrorCode Code() const { return error ? error->code : BackendErrorCode::Internal; }
};

// The counterpart of Answer for requests that succeed without a result: a flag takes the place of
// the value, and the same lifetime rule holds.
struct DoneAnswer {
    bool done = false;
    std::optional<BackendError> error;
    int calls = 0;

    BackendDoneCallback Ok() {
        return [this] {
            done = true;
            ++calls;
        };
    }
    BackendFailure Err() {
        return [this](const BackendError& e) {
            error = e;
            ++calls;
        };
    }
    [[nodiscard]] BackendErrorCode Code() const { return error ? error->code : BackendErrorCode::Internal; }
};

inline std::filesystem::path MakeTempDir() {
    // The process id keeps test programs running side by side apart, the random part the tests
    // within one of them.
    auto base = std::filesystem::temp_directory_path() /
                ("dg_backend_" + std::to_string(::getpid()) + "_" + BackendStore::RandomHex(6));
    std::filesystem::create_directories(base);
    return base;
}

// A local backend on a fresh database in a temporary folder, with a fixed server clock.
class BackendTest : public ::testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1705795200000;  // 2024-01-21 00:00:00 UTC

    void SetUp() override {
        m_dir = MakeTempDir();
        m_backend = MakeBackend();
    }
    // The backend goes first, so its database is closed before the folder around it is deleted.
    void TearDown() override {
        m_backend.reset();
        m_queue.Clear();
        std::filesystem::remove_all(m_dir);
    }

    std::unique_ptr<LocalBackend> MakeBackend(LocalBackendSettings settings = {}) {
        auto b = std::make_unique<LocalBackend>(m_queue, std::move(settings));
        // The clock reads m_nowMs on each call, so raising that field moves the time of every
        // backend made here, including those already running.
        b->SetClock([this] { return m_nowMs; });
        EXPECT_TRUE(b->Open(DbPath())) << b->LastError();
        return b;
    }
    [[nodiscard]] std::string DbPath() const { return (m_dir / "backend.db").string(); }

    // One frame as the app runs it: the backend ticks, then the queue drains.
    void Frame(LocalBackend& b) {
        b.Tick();
        m_queue.Drain();
    }
    void Frame() { Frame(*m_backend); }

    // A failed login marks the test as failed and returns an empty result instead of stopping the
    // test. The holder is a local, which works because Frame() delivers the answer before it goes
    // out of scope.
    LoginResult Login(LocalBackend& b, const std::string& customId) {
        Answer<LoginResult> a;
        b.LoginWithCustomId(RequestOwner::Unbound(), customId, /*createAccount=*/true, a.Ok(), a.Err());
        Frame(b);
        EXPECT_TRUE(a.value.has_value()) << (a.error ? a.error->message : "no answer");
        return a.value.value_or(LoginResult{});
    }
    LoginResult Login(const std::string& customId) { return Login(*m_backend, customId); }

    // The player id of another account, made through a second device on the same database.
    std::string OtherPlayer(const std::string& customId) {
        // Logging in on m_backend would replace its session, so the account is made elsewhere. It
        // stays in the database when this backend is destroyed.
        auto other = MakeBackend();
        return Login(*other, customId).playerId;
    }

    // The owner most requests are made for. It lives as long as the fixture, so their answers are
    // not dropped for want of an owner.
    std::shared_ptr<int> m_owner = std::make_shared<int>(0);
    std::filesystem::path m_dir;
    std::int64_t m_nowMs = START_MS;
    MainThreadQueue m_queue;
    // Declared after the queue it works with, so it is destroyed before it.
    std::unique_ptr<LocalBackend> m_backend;
};

}  // namespace dg::testing
