#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using test::DiagnosticLog;
using test::TempDir;

struct Owned {
    std::string m_ID;
    int m_Level = 0;
    bool m_Lock = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &Owned::m_ID), Field("m_Level", &Owned::m_Level),
                               Field("m_Lock", &Owned::m_Lock));
    }
    bool operator==(const Owned&) const = default;
};

std::vector<Owned> ListFor(int step) {
    std::vector<Owned> list;
    for (int i = 0; i < step % 40; ++i) {
        list.push_back({"id" + std::to_string(step) + "-" + std::to_string(i), i, (i & 1) != 0});
    }
    return list;
}

// The writer: an endless stream of sets of three shapes, each step reported over the pipe once it
// returned. It never stops by itself; the test kills it.
[[noreturn]] void RunWriter(const std::filesystem::path& path, int reportFd, int firstStep) {
    SaveFile save(path, [](const StorageDiagnostic&) {});
    for (int step = firstStep;; ++step) {
        const std::string n = std::to_string(step);
        bool ok = false;
        switch (step % 3) {
            case 0:
                ok = save.SetInt("Int" + n, step);
                break;
            case 1:
                ok = save.Transact(
                    [&] { return save.SetInt("PairA" + n, step) && save.SetInt("PairB" + n, step); });
                break;
            default:
                ok = save.Transact(
                    [&] { return save.SetRecords("List", ListFor(step)) && save.SetInt("ListStep", step); });
                break;
        }
        if (!ok || ::write(reportFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) {
            ::_exit(2);
        }
    }
}

// Kills the writer at random moments, several times over one file, and checks after each kill that
// the file opens cleanly and holds every set the writer had reported as done.
TEST(SaveFileDurability, EverySetReportedBeforeAKillIsReadable) {
    TempDir dir;
    const auto path = dir / "save.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::set<int> reported;
    int nextStep = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunWriter(path, fds[1], nextStep);
        }
        ::close(fds[1]);

        // Let it complete a random number of steps, then kill it a random moment later, so the kill
        // lands anywhere inside a set.
        const int waitFor = std::uniform_int_distribution<int>(1, 120)(rng);
        int step = 0;
        for (int got = 0; got < waitFor && ::read(fds[0], &step, sizeof step) == sizeof step; ++got) {
            reported.insert(step);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed on its own";
        while (::read(fds[0], &step, sizeof step) == sizeof step) {
            reported.insert(step);
        }
        ::close(fds[0]);
        ASSERT_FALSE(reported.empty());

        DiagnosticLog log;
        SaveFile save(path, log.Hook());
        int lastListStep = -1;
        for (int s : reported) {
            const std::string n = std::to_string(s);
            switch (s % 3) {
                case 0:
                    ASSERT_EQ(save.GetInt("Int" + n, -1), s);
                    break;
                case 1:
                    ASSERT_EQ(save.GetInt("PairA" + n, -1), s);
                    ASSERT_EQ(save.GetInt("PairB" + n, -1), s);
                    break;
                default:
                    lastListStep = s;
                    break;
            }
        }
        // The list and its step were written together: whichever batch landed last, both match.
        const int listStep = save.GetInt("ListStep", -1);
        EXPECT_GE(listStep, lastListStep);
        EXPECT_EQ(save.GetRecords<Owned>("List"), ListFor(listStep));
        if (listStep >= 0) {
            EXPECT_EQ(test::QueryInt(path, "SELECT type FROM entries WHERE key = 'List'"),
                      static_cast<int>(StoredType::RecordTable))
                << "the list is kept in the compact form";
        }
        // A pair in flight at the kill landed whole or not at all.
        const int inFlight = *reported.rbegin() + 1;
        if (inFlight % 3 == 1) {
            EXPECT_EQ(save.HasKey("PairA" + std::to_string(inFlight)),
                      save.HasKey("PairB" + std::to_string(inFlight)));
        }
        EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
        nextStep = *reported.rbegin() + 1;
    }
}

}  // namespace
}  // namespace dg
