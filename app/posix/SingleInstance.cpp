// The request goes over a plain Unix stream socket: Qt's local socket classes would
// bring in Qt Network and, through it, Kerberos and proxy libraries, 1.7 MiB at rest
// for one short line a start.
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace vt {

namespace {

using Clock = std::chrono::steady_clock;

// A folder that this user owns and no one else can enter or write in.
bool IsPrivateFolder(const QString& folder) {
    struct stat info {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Whether no other user can rename or remove what this user keeps in `folder`: it is
// the system's or this user's, and others may not write in it, or it is sticky.
bool HoldsOthersOut(const QString& folder) {
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
           ((info.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (info.st_mode & S_ISVTX) != 0);
}

// Whether the other end of a connected socket runs as this user. Where the system does
// not say, the private folder alone keeps others out.
bool PeerIsThisUser(int descriptor) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
#else
    (void)descriptor;
    return true;
#endif
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FileIdentity(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return std::pair<std::uint64_t, std::uint64_t>(info.st_dev, info.st_ino);
}

// The socket's address; false when the name does not fit one.
bool AddressOf(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : FFd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }
    void Reset() {
        if (FFd >= 0) {
            ::close(FFd);
        }
        FFd = -1;
    }

private:
    int FFd;
};

// Waits for `events` on the descriptor until `deadline`; false when it passed first.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

}  // namespace

TSingleInstance::TAnswer TSingleInstance::AskToRaise(Clock::time_point deadline) const {
    sockaddr_un address;
    if (FName.isEmpty() || !AddressOf(FName, address)) {
        return TAnswer::kNoCopy;
    }
    Descriptor running(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (running.get() < 0) {
        return TAnswer::kNoCopy;
    }
    if (::connect(running.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) {
        // A Unix socket's connect does not wait: a full queue answers EAGAIN at once.
        return errno == EAGAIN ? TAnswer::kBusy : TAnswer::kNoCopy;
    }
    if (!PeerIsThisUser(running.get())) {
        return TAnswer::kNoCopy;
    }
    if (::send(running.get(), kRaise.data(), kRaise.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(kRaise.size())) {
        return errno == EPIPE || errno == ECONNRESET ? TAnswer::kBusy : TAnswer::kNoCopy;
    }
    std::string answer;
    while (answer.size() < kRaised.size() && WaitFor(running.get(), POLLIN, deadline)) {
        char bytes[kRaised.size()];
        const ssize_t got = ::recv(running.get(), bytes, kRaised.size() - answer.size(), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got <= 0) {
            // Closed without a word: turned away while the copy had its hands full.
            return answer.empty() ? TAnswer::kBusy : TAnswer::kNoCopy;
        }
        answer.append(bytes, static_cast<std::size_t>(got));
    }
    return answer == kRaised ? TAnswer::kCameToFront : TAnswer::kNoCopy;
}

// One later start's connection: it may say one short line, soon.
class TSingleInstance::Request : public QObject {
    Q_OBJECT

public:
    Request(int fd, TSingleInstance* owner) : QObject(owner), FFd(fd), FOwner(owner) {
        ++FOwner->FConnections;
        FReadable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(FReadable, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(kRequestTime, this, [this] { deleteLater(); });
    }
    ~Request() override { --FOwner->FConnections; }

private:
    void Read() {
        char bytes[kRaise.size()];
        const ssize_t got = ::recv(FFd.get(), bytes, kRaise.size() - FLine.size(), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (got > 0) {
            FLine.append(bytes, static_cast<std::size_t>(got));
            if (FLine.size() < kRaise.size() && FLine.back() != '\n') {
                return;  // more of the line to come
            }
            if (FLine == kRaise) {
                Q_EMIT FOwner->RaiseRequested();
                (void)::send(FFd.get(), kRaised.data(), kRaised.size(), MSG_NOSIGNAL);
            }
        }
        // Done, or no request: the end of the line, of the stream, or a failure.
        FReadable->setEnabled(false);
        deleteLater();
    }

    Descriptor FFd;
    TSingleInstance* FOwner;
    QSocketNotifier* FReadable;
    std::string FLine;
};

TSingleInstance::~TSingleInstance() {
    // Requests still open go first: each counts itself off this copy's connections.
    qDeleteAll(findChildren<Request*>(Qt::FindDirectChildrenOnly));
    if (FServer >= 0) {
        // The name goes with this copy, unless a later start has taken it over.
        if (!TakenOver()) {
            ::unlink(QFile::encodeName(FName).constData());
        }
        ::close(FServer);
    }
}

QString TSingleInstance::PrivateFolder(const QString& runtimeRoot, const QString& tempRoot) {
    // Not XDG_RUNTIME_DIR itself: a start without it (a terminal, `sudo -u`) would look
    // elsewhere than one with it (the desktop's autostart), and both would run.
    const QString uid = QString::number(::geteuid());
    QString runtime = runtimeRoot + QLatin1Char('/') + uid;
    if (IsPrivateFolder(runtime)) {
        return runtime;
    }
    // The folder is checked here and used by its path later: that holds only where no
    // one else can move it away and put something of theirs in its place.
    if (!HoldsOthersOut(tempRoot)) {
        return {};
    }
    // Made private from the start: never a moment in which another user could enter.
    const QString own = tempRoot + QStringLiteral("/vtclock-") + uid;
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
}

QString TSingleInstance::ServerName(const QString& settingsPath, const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    // The same file by whatever path: links in the folder's path resolved.
    const QFileInfo file(settingsPath);
    const QString canonical = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString path = (canonical.isEmpty() ? file.absolutePath() : canonical) +
                         QLatin1Char('/') + file.fileName();
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return folder + QStringLiteral("/vtclock-") + QString::fromLatin1(digest);
}

bool TSingleInstance::HandOver(int answerMs) {
    if (FName.isEmpty()) {
        std::fprintf(stderr,
                     "vtclock: no private folder for the single-instance socket (neither "
                     "/run/user/%u nor /tmp/vtclock-%u is this user's alone); a second start "
                     "will not find this copy\n",
                     static_cast<unsigned>(::geteuid()), static_cast<unsigned>(::geteuid()));
        return false;
    }
    QLockFile lock(FName + QStringLiteral(".lock"));
    // Held or not, the socket decides; the lock only orders.
    lock.tryLock(static_cast<int>(kLockWait.count()));
    if (RaiseRunningCopy(answerMs)) {
        return true;
    }
    // No copy answered: whatever socket it left is no one's now.
    const QByteArray path = QFile::encodeName(FName);
    ::unlink(path.constData());
    sockaddr_un address;
    Descriptor server(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!AddressOf(FName, address) || server.get() < 0 ||
        ::bind(server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server.get(), kMostConnections) != 0) {
        std::fprintf(stderr, "vtclock: cannot take requests of later starts at %s: %s\n",
                     path.constData(), std::strerror(errno));
        return false;
    }
    FServer = server.Release();
    FSocketFile = FileIdentity(FName);
    auto* incoming = new QSocketNotifier(FServer, QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, [this] { Answer(); });
    return false;
}

bool TSingleInstance::TakenOver() const {
    if (!FSocketFile) {
        return false;
    }
    const auto now = FileIdentity(FName);
    return now && *now != *FSocketFile;
}

void TSingleInstance::Answer() {
    for (;;) {
        const int fd = ::accept4(FServer, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // none waiting
        }
        if (FConnections >= kMostConnections || !PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Request(fd, this);
    }
}

}  // namespace vt

#include "SingleInstance.moc"
