// One copy per settings file, safe from other users: the socket lives in a folder only
// this user owns, a planted folder is never used, and a request is bounded.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/SingleInstance.h"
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

struct Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() { ::close(fd); }
    int fd;
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class SingleInstance : public testing::Test {
protected:
    void SetUp() override {
        ::mkdir(runtimeRoot.c_str(), 0755);
        ::mkdir(tempRoot.c_str(), 0777);
        ::chmod(tempRoot.c_str(), 01777);  // as /tmp is
    }
    QString Folder() const {
        return TSingleInstance::PrivateFolder(QString::fromStdString(runtimeRoot),
                                              QString::fromStdString(tempRoot));
    }

    test::TTempDir temp{"vtclock-single"};
    // The system's runtime folders (/run/user) and temporary folder (/tmp) stand here.
    std::string runtimeRoot = temp / "run";
    std::string tempRoot = temp / "tmp";
    std::string uid = std::to_string(::geteuid());
    std::string runtime = runtimeRoot + "/" + uid;
    std::string own = tempRoot + "/vtclock-" + uid;
    QString settings = QString::fromStdString(temp / "VtClock.cfg");
};

// Every start of the user finds the same folder, whatever its environment says (an
// autostart has XDG_RUNTIME_DIR, a terminal or `sudo -u` may not), and only a folder
// that this user alone can enter.
TEST_F(SingleInstance, EveryStartFindsTheSameFolderOnlyThisUserCanEnter) {
    const std::string elsewhere = temp / "elsewhere";
    ::mkdir(elsewhere.c_str(), 0700);
    const std::optional<std::string> environments[] = {std::nullopt, runtime, elsewhere};
    // The runtime folder missing, open to others, then the user's alone.
    for (const mode_t runtimeMode : {mode_t(0), mode_t(0777), mode_t(0700)}) {
        if (runtimeMode != 0) {
            ::mkdir(runtime.c_str(), 0700);
            ::chmod(runtime.c_str(), runtimeMode);
        }
        const std::string expected = runtimeMode == 0700 ? runtime : own;
        for (const std::optional<std::string>& xdg : environments) {
            SCOPED_TRACE(testing::Message() << "runtime folder mode " << std::oct << runtimeMode
                                            << ", XDG_RUNTIME_DIR " << xdg.value_or("unset"));
            ScopedEnv env("XDG_RUNTIME_DIR", xdg);
            EXPECT_EQ(Folder().toStdString(), expected);
            EXPECT_TRUE(TSingleInstance::ServerName(settings, Folder())
                            .startsWith(QString::fromStdString(expected)));
        }
    }
    EXPECT_EQ(ModeOf(own), 0700u) << "made for this user alone";
}

// The folder in the temporary folder is checked by its path and used by its path: where
// others may write in the temporary folder and it is not sticky, another user could
// swap it for a link between the two, so it is not used at all.
TEST_F(SingleInstance, ATemporaryFolderOthersCanRearrangeIsNotUsed) {
    struct TCase {
        mode_t mode;
        bool used;
    };
    for (const TCase c : {TCase{0777, false}, TCase{0775, false}, TCase{01777, true},
                          TCase{0755, true}, TCase{0700, true}}) {
        SCOPED_TRACE(testing::Message() << "temporary folder mode " << std::oct << c.mode);
        ::rmdir(own.c_str());
        ::chmod(tempRoot.c_str(), c.mode);
        EXPECT_EQ(Folder().toStdString(), c.used ? own : "");
    }
}

// Another user made the folder first (here: one others can write in, or, as root, one
// that belongs to someone else) and planted a socket that answers "raised": the clock
// does not use the folder, so it starts, and no one else answers for it.
TEST_F(SingleInstance, AFolderPlantedByAnotherUserIsNeverUsed) {
    ::mkdir(own.c_str(), 0700);
    ::chmod(own.c_str(), 0777);
    EXPECT_TRUE(Folder().isEmpty());
    EXPECT_TRUE(TSingleInstance::ServerName(settings, Folder()).isEmpty());
    TSingleInstance instance(settings, Folder());
    EXPECT_FALSE(instance.HasName());
    EXPECT_FALSE(instance.HandOver(200)) << "this start goes on";
    if (::geteuid() == 0) {
        ::chmod(own.c_str(), 0700);
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        EXPECT_TRUE(Folder().isEmpty()) << "another user's folder";
    }
}

TEST_F(SingleInstance, ANameTooLongForASocketSaysSo) {
    const QString deep =
        QString::fromStdString(temp.Path()) + QStringLiteral("/") + QString(120, QLatin1Char('d'));
    TSingleInstance instance(settings, deep);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(instance.HandOver(200));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::strerror(ENAMETOOLONG)), std::string::npos) << said;
}

// The first copy answers on a thread of its own, as another process would: a start asks
// and waits for the answer.
class Running : public SingleInstance {
protected:
    void SetUp() override {
        SingleInstance::SetUp();
        first = new TSingleInstance(settings, Folder());
        first->moveToThread(&thread);
        QObject::connect(
            first, &TSingleInstance::RaiseRequested, first, [this] { ++raised; },
            Qt::DirectConnection);
        thread.start();
        ASSERT_FALSE(InFirst([this] { return first->HandOver(200); })) << "it takes the name";
        name = TSingleInstance::ServerName(settings, Folder());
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

    QThread thread;
    TSingleInstance* first = nullptr;
    std::atomic<int> raised{0};
    QString name;
};

TEST_F(Running, ASecondStartRaisesTheFirstAndATakeOverIsNoticed) {
    TSingleInstance second(settings, Folder());
    EXPECT_TRUE(second.HandOver(2000));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(first->TakenOver());

    // A copy that did not answer is replaced: the later one takes the name, and the
    // first can tell, and ask the one now running to come to the front.
    TSingleInstance third(settings, Folder());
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
    TSingleInstance later(settings, Folder());
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.RaiseRunningCopy(500); }, 4000))
        << "answered again once those are gone";
    EXPECT_EQ(raised, 1);
}

// The running copy is busy: stopped for a moment (as by a debugger, or a machine under
// load) while its queue of connections fills, or turning away connections beyond its
// limit. A start waits for it, up to its deadline, rather than opening a second window.
TEST_F(Running, ABusyCopyIsWaitedFor) {
    for (const bool fillQueue : {false, true}) {
        SCOPED_TRACE(fillQueue ? "queue full" : "stopped for a second");
        QMetaObject::invokeMethod(
            first, [] { QThread::msleep(1000); }, Qt::QueuedConnection);
        std::vector<std::unique_ptr<Descriptor>> queued;
        if (fillQueue) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(name);
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            for (int i = 0; i < 64; ++i) {
                auto socket = std::make_unique<Descriptor>(
                    ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
                const bool full = ::connect(socket->fd, reinterpret_cast<sockaddr*>(&address),
                                            sizeof address) != 0;
                queued.push_back(std::move(socket));
                if (full) {
                    ASSERT_EQ(errno, EAGAIN);
                    break;
                }
            }
        }
        TSingleInstance second(settings, Folder());
        EXPECT_TRUE(second.RaiseRunningCopy(8000)) << "the copy answered once it could";
        EXPECT_FALSE(first->TakenOver());
    }
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace vt
