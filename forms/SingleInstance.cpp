#include "forms/SingleInstance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <chrono>
#include <cstdio>

namespace vt {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// Two starts at once: the second waits this long for the first to be listening.
constexpr std::chrono::milliseconds kLockWait = std::chrono::seconds(10);
// A request is one short line, sent at once; a connection that says nothing more
// within this time is closed.
constexpr std::chrono::milliseconds kRequestTime = std::chrono::seconds(2);

// A folder that this user owns and no one else can enter or write in.
bool IsPrivateFolder(const QString& folder) {
    struct stat info {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Whether the other end of a connected local socket runs as this user. Where the system
// does not say, the private folder alone keeps others out.
bool PeerIsThisUser(qintptr descriptor) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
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

}  // namespace

TSingleInstance::TSingleInstance(const QString& settingsPath, QObject* parent)
    : QObject(parent), FName(ServerName(settingsPath)) {}

QString TSingleInstance::PrivateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime)) {
        return runtime;
    }
    // Made private from the start: never a moment in which another user could enter.
    const QString own = QDir::tempPath() + QStringLiteral("/vtclock-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
}

QString TSingleInstance::ServerName(const QString& settingsPath) {
    const QString folder = PrivateFolder();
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

bool TSingleInstance::RaiseRunningCopy(int answerMs) {
    if (FName.isEmpty()) {
        return false;
    }
    QLocalSocket running;
    running.connectToServer(FName);
    if (!running.waitForConnected(answerMs) || !PeerIsThisUser(running.socketDescriptor())) {
        return false;
    }
    running.write(kRaise);
    running.flush();
    while (running.bytesAvailable() < static_cast<qint64>(sizeof kRaised - 1) &&
           running.waitForReadyRead(answerMs)) {
    }
    return running.readLine(sizeof kRaised) == kRaised;
}

bool TSingleInstance::HandOver(int answerMs) {
    if (FName.isEmpty()) {
        std::fprintf(stderr,
                     "vtclock: no private folder for the single-instance socket (neither "
                     "XDG_RUNTIME_DIR nor %s/vtclock-%u is this user's alone); a second start "
                     "will not find this copy\n",
                     qPrintable(QDir::tempPath()), static_cast<unsigned>(::geteuid()));
        return false;
    }
    QLockFile lock(FName + QStringLiteral(".lock"));
    // Held or not, the socket decides; the lock only orders.
    lock.tryLock(static_cast<int>(kLockWait.count()));
    if (RaiseRunningCopy(answerMs)) {
        return true;
    }
    // No copy answered: whatever socket it left is no one's now.
    QLocalServer::removeServer(FName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    FServer->setMaxPendingConnections(kMostConnections);
    connect(FServer, &QLocalServer::newConnection, this, [this] { Answer(); });
    if (!FServer->listen(FName)) {
        qWarning("vtclock: cannot take requests of later starts at %s: %s", qPrintable(FName),
                 qPrintable(FServer->errorString()));
        return false;
    }
    FSocketFile = FileIdentity(FName);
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
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        if (FConnections >= kMostConnections || !PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            delete socket;
            continue;
        }
        ++FConnections;
        connect(socket, &QObject::destroyed, this, [this] { --FConnections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A request is one short line: nothing longer is held, and nothing waits long.
        socket->setReadBufferSize(sizeof kRaise - 1);
        const auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        QTimer::singleShot(kRequestTime, socket, drop);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, drop] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= static_cast<qint64>(sizeof kRaise - 1)) {
                    drop();  // no request is this long
                }
                return;
            }
            if (socket->readLine(sizeof kRaise) == kRaise) {
                Q_EMIT RaiseRequested();
                socket->write(kRaised);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace vt
