// One copy per settings file, safe from other users: the socket lives in a folder only
// this user owns, a planted folder is never used, and a request is bounded.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/SingleInstance.h"
#include "tests/support/TempDir.h"

namespace vt {
namespace {

// An environment variable set, or unset, for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : FName(name) {
        if (const char* old = std::getenv(name)) {
            FOld = old;
        }
        value ? (void)setenv(name, value->c_str(), 1) : (void)unsetenv(name);
    }
    ~ScopedEnv() { FOld ? (void)setenv(FName, FOld->c_str(), 1) : (void)unsetenv(FName); }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class SingleInstance : public testing::Test {
protected:
    test::TTempDir temp{"vtclock-single"};
    // The system's temporary folder, shared with every user, stands here.
    ScopedEnv tmp{"TMPDIR", temp.Path()};
    std::string own = temp / ("vtclock-" + std::to_string(::geteuid()));
    QString settings = QString::fromStdString(temp / "VtClock.cfg");
};

TEST_F(SingleInstance, TheSocketLivesInAFolderOnlyThisUserCanEnter) {
    // A runtime folder that others can enter is not used; neither is a missing one.
    const std::string open = temp / "open";
    ::mkdir(open.c_str(), 0777);
    ::chmod(open.c_str(), 0777);
    for (const std::optional<std::string>& runtime :
         {std::optional<std::string>(open), std::optional<std::string>()}) {
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(TSingleInstance::PrivateFolder().toStdString(), own);
        EXPECT_EQ(ModeOf(own), 0700u) << "made for this user alone";
        EXPECT_TRUE(TSingleInstance::ServerName(settings).startsWith(QString::fromStdString(own)));
    }
    const std::string privateRuntime = temp / "runtime";
    ::mkdir(privateRuntime.c_str(), 0700);
    ScopedEnv xdg("XDG_RUNTIME_DIR", privateRuntime);
    EXPECT_EQ(TSingleInstance::PrivateFolder().toStdString(), privateRuntime);
}

// Another user made the folder first (here: one others can write in, or, as root, one
// that belongs to someone else) and planted a socket that answers "raised": the clock
// does not use the folder, so it starts, and no one else answers for it.
TEST_F(SingleInstance, AFolderPlantedByAnotherUserIsNeverUsed) {
    ScopedEnv xdg("XDG_RUNTIME_DIR", std::nullopt);
    ::mkdir(own.c_str(), 0700);
    ::chmod(own.c_str(), 0777);
    EXPECT_TRUE(TSingleInstance::PrivateFolder().isEmpty());
    EXPECT_TRUE(TSingleInstance::ServerName(settings).isEmpty());
    TSingleInstance instance(settings);
    EXPECT_FALSE(instance.HandOver(200)) << "this start goes on";
    if (::geteuid() == 0) {
        ::chmod(own.c_str(), 0700);
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        EXPECT_TRUE(TSingleInstance::PrivateFolder().isEmpty()) << "another user's folder";
    }
}

// The first copy answers on a thread of its own, as another process would: a start asks
// and waits for the answer.
class Running : public SingleInstance {
protected:
    void SetUp() override {
        first->moveToThread(&thread);
        QObject::connect(
            first, &TSingleInstance::RaiseRequested, first, [this] { ++raised; },
            Qt::DirectConnection);
        thread.start();
        ASSERT_FALSE(InFirst([this] { return first->HandOver(200); })) << "it takes the name";
        name = TSingleInstance::ServerName(settings);
    }
    void TearDown() override {
        InFirst([this] {
            delete first;
            return true;
        });
        thread.quit();
        thread.wait();
    }
    // Runs `act` on the first copy's thread; this one keeps taking its events meanwhile.
    bool InFirst(const std::function<bool()>& act) {
        std::atomic<int> result{-1};
        QMetaObject::invokeMethod(
            first, [&] { result = act() ? 1 : 0; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result != -1; }, 10000));
        return result == 1;
    }
    std::unique_ptr<QLocalSocket> Connect() {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(name);
        EXPECT_TRUE(socket->waitForConnected(1000));
        return socket;
    }
    static bool Dropped(QLocalSocket& socket, int ms) {
        return QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; },
                               ms);
    }

    ScopedEnv xdg{"XDG_RUNTIME_DIR", std::nullopt};
    QThread thread;
    TSingleInstance* first = new TSingleInstance(settings);
    std::atomic<int> raised{0};
    QString name;
};

TEST_F(Running, ASecondStartRaisesTheFirstAndATakeOverIsNoticed) {
    TSingleInstance second(settings);
    EXPECT_TRUE(second.HandOver(2000));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(first->TakenOver());

    // A copy that did not answer is replaced: the later one takes the name, and the
    // first can tell, and ask the one now running to come to the front.
    TSingleInstance third(settings);
    QFile::remove(name);  // what a start does when the running copy does not answer
    EXPECT_FALSE(third.HandOver(200));
    EXPECT_TRUE(first->TakenOver());
    QSignalSpy thirdRaised(&third, &TSingleInstance::RaiseRequested);
    EXPECT_TRUE(InFirst([this] { return first->RaiseRunningCopy(2000); }));
    EXPECT_EQ(thirdRaised.count(), 1);
}

TEST_F(Running, ARequestIsOneShortLineSentAtOnce) {
    auto endless = Connect();
    endless->write(QByteArray(1 << 20, 'x'));  // no line end, ever
    EXPECT_TRUE(Dropped(*endless, 3000)) << "a request longer than one is turned away";

    auto silent = Connect();
    EXPECT_TRUE(Dropped(*silent, 5000)) << "a connection that says nothing is closed";

    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < TSingleInstance::kMostConnections + 3; ++i) {
        held.push_back(Connect());
    }
    const bool someTurnedAway = QTest::qWaitFor(
        [&] {
            return std::any_of(held.begin(), held.end(), [](const auto& socket) {
                return socket->state() == QLocalSocket::UnconnectedState;
            });
        },
        1000);
    EXPECT_TRUE(someTurnedAway) << "no more than a few at once";
    held.clear();
    EXPECT_EQ(raised, 0);
    TSingleInstance later(settings);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.RaiseRunningCopy(500); }, 4000))
        << "answered again once those are gone";
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace vt
