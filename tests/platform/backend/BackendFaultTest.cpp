#include "platform/backend/LocalBackend.h"

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

class FaultTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        m_me = Login("FAULTY").playerId;
    }

    DoneAnswer WriteRank(const std::string& rank) {
        DoneAnswer a;
        m_backend->UpdateUserData(m_owner, {{"ProfRank", rank}}, UserDataPermission::Public, a.Ok(), a.Err());
        return a;
    }
    std::optional<std::string> StoredRank() {
        auto data = m_backend->Store().UserData(m_me);
        if (!data || !data->count("ProfRank")) {
            return std::nullopt;
        }
        return data->at("ProfRank").value;
    }

    std::string m_me;
};

TEST_F(FaultTest, FailWithACodeLeavesTheServerUntouched) {
    m_backend->Faults().Push(BackendOp::UpdateUserData, BackendFault::Fail(BackendErrorCode::InvalidParams));
    auto failed = WriteRank("5");
    Frame();
    ASSERT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(failed.error->Number(), 1000);
    EXPECT_FALSE(StoredRank());

    auto next = WriteRank("6");  // one-shot: the next request is served
    Frame();
    EXPECT_TRUE(next.done);
    EXPECT_EQ(StoredRank(), "6");
}

TEST_F(FaultTest, FailAfterCommitReportsAnErrorForWorkDone) {
    m_backend->Faults().Push(BackendOp::UpdateUserData,
                             BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError));
    auto a = WriteRank("7");
    Frame();
    EXPECT_EQ(a.Code(), BackendErrorCode::ConnectionError);
    EXPECT_EQ(StoredRank(), "7");
}

TEST_F(FaultTest, LateAnswersArriveExactlyNFramesAfterAnUndelayedOne) {
    for (int n : {1, 4}) {
        SCOPED_TRACE(n);
        m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::Late(n));
        Answer<ServerTimeResult> a;
        m_backend->GetServerTime(m_owner, a.Ok(), a.Err());
        for (int frame = 1; frame <= n; ++frame) {
            Frame();
            EXPECT_EQ(a.calls, 0) << "frame " << frame;
        }
        Frame();
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.value);
    }
    // A late failure, too.
    m_backend->Faults().Push(BackendOp::GetServerTime,
                             BackendFault::Fail(BackendErrorCode::ConnectionError, 2));
    Answer<ServerTimeResult> f;
    m_backend->GetServerTime(m_owner, f.Ok(), f.Err());
    Frame();
    Frame();
    EXPECT_EQ(f.calls, 0);
    Frame();
    EXPECT_EQ(f.Code(), BackendErrorCode::ConnectionError);
}

TEST_F(FaultTest, NeverAnswerWithAndWithoutTheWorkDone) {
    m_backend->Faults().Push(BackendOp::UpdateUserData, BackendFault::Never());
    auto lost = WriteRank("8");
    m_backend->Faults().Push(BackendOp::UpdateUserData, BackendFault::LostAfterCommit());
    auto committed = WriteRank("9");
    for (int i = 0; i < 100; ++i) {
        Frame();
    }
    EXPECT_EQ(lost.calls, 0);
    EXPECT_EQ(committed.calls, 0);
    EXPECT_EQ(StoredRank(), "9") << "the first never arrived, the second did and its answer was lost";
}

TEST_F(FaultTest, EmptyAnswers) {
    m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::EmptyAnswer());
    m_backend->Faults().Push(BackendOp::GetTitleData, BackendFault::EmptyAnswer());
    Answer<ServerTimeResult> time;
    m_backend->GetServerTime(m_owner, time.Ok(), time.Err());
    Answer<TitleDataResult> title;
    m_backend->GetTitleData(m_owner, {}, title.Ok(), title.Err());
    Frame();
    ASSERT_TRUE(time.value && title.value);
    EXPECT_FALSE(time.value->utcMs) << "an answer without a time";
    EXPECT_TRUE(title.value->data.empty());
}

TEST_F(FaultTest, StandingFaultsQueuesAndTheNetworkSwitch) {
    auto& faults = m_backend->Faults();
    faults.SetAlways(BackendOp::GetServerTime, BackendFault::Fail(BackendErrorCode::Internal));
    faults.Push(BackendOp::GetServerTime, BackendFault::Late(1));
    std::vector<Answer<ServerTimeResult>> answers(3);
    for (auto& a : answers) {
        m_backend->GetServerTime(m_owner, a.Ok(), a.Err());
    }
    Frame();
    Frame();
    EXPECT_TRUE(answers[0].value) << "the queued one-shot goes first";
    EXPECT_EQ(answers[1].Code(), BackendErrorCode::Internal);
    EXPECT_EQ(answers[2].Code(), BackendErrorCode::Internal);

    faults.ClearAlways(BackendOp::GetServerTime);
    faults.SetNetworkDown(true);
    Answer<ServerTimeResult> down;
    m_backend->GetServerTime(m_owner, down.Ok(), down.Err());
    Answer<LoginResult> login;
    m_backend->LoginWithCustomId(m_owner, "FAULTY", false, login.Ok(), login.Err());
    Frame();
    EXPECT_EQ(down.Code(), BackendErrorCode::ConnectionError);
    EXPECT_EQ(login.Code(), BackendErrorCode::ConnectionError);

    faults.Clear();
    Answer<ServerTimeResult> up;
    m_backend->GetServerTime(m_owner, up.Ok(), up.Err());
    Frame();
    EXPECT_TRUE(up.value);
    EXPECT_EQ(m_backend->CallCount(BackendOp::GetServerTime), 5);
}

TEST_F(FaultTest, OperationsAreNamedForScenarioFiles) {
    for (int i = 0; i < BACKEND_OP_COUNT; ++i) {
        const auto op = static_cast<BackendOp>(i);
        EXPECT_EQ(ParseBackendOp(BackendOpName(op)), op);
    }
    EXPECT_FALSE(ParseBackendOp("GetEverything"));
}

}  // namespace
}  // namespace dg::testing

namespace dg::testing {
namespace {

// A game component that asks and is destroyed before a late answer arrives gets nothing; one still alive
// gets its answer.
TEST_F(BackendTest, LateAnswerToADestroyedComponentIsDropped) {
    Engine engine;
    GameObject* gone = engine.CreateObject("Gone");
    auto* asker = gone->AddComponent<Component>();
    auto* stays = engine.CreateObject("Stays")->AddComponent<Component>();
    m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::Late(2));
    m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::Late(2));
    Answer<ServerTimeResult> dropped;
    Answer<ServerTimeResult> kept;
    m_backend->GetServerTime(asker, dropped.Ok(), dropped.Err());
    m_backend->GetServerTime(stays, kept.Ok(), kept.Err());
    engine.Destroy(gone);
    engine.Step(1.0 / 60.0);
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(kept.calls, 1);
}

}  // namespace
}  // namespace dg::testing
