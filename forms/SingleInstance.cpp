#include "forms/SingleInstance.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <chrono>

namespace vt {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// Two starts at once: the second waits this long for the first to be listening.
constexpr std::chrono::milliseconds kLockWait = std::chrono::seconds(10);

}  // namespace

TSingleInstance::TSingleInstance(const QString& settingsPath, QObject* parent)
    : QObject(parent), FName(ServerName(settingsPath)) {}

QString TSingleInstance::ServerName(const QString& settingsPath) {
    // The same file by whatever path: links in the folder's path resolved.
    const QFileInfo file(settingsPath);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString path =
        (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        runtime = QDir::tempPath();
    }
    return runtime + QStringLiteral("/vtclock-") + QString::fromLatin1(digest);
}

bool TSingleInstance::HandOver(int answerMs) {
    QLockFile lock(FName + QStringLiteral(".lock"));
    lock.tryLock(static_cast<int>(
        kLockWait.count()));  // held or not, the socket decides; the lock only orders
    {
        QLocalSocket running;
        running.connectToServer(FName);
        if (running.waitForConnected(answerMs)) {
            running.write(kRaise);
            running.flush();
            while (running.bytesAvailable() < static_cast<qint64>(sizeof kRaised - 1) &&
                   running.waitForReadyRead(answerMs)) {
            }
            if (running.readLine() == kRaised) {
                return true;
            }
        }
    }
    // No copy answered: whatever socket it left is no one's now.
    QLocalServer::removeServer(FName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] { Answer(); });
    if (!FServer->listen(FName)) {
        qWarning("vtclock: cannot take requests of later starts at %s: %s", qPrintable(FName),
                 qPrintable(FServer->errorString()));
    }
    return false;
}

void TSingleInstance::Answer() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kRaise) {
                if (FRaise) {
                    FRaise();
                }
                socket->write(kRaised);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace vt
