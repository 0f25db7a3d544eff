// One copy of the clock per settings file. Two copies on one file would each save their
// own clocks over the other's; a second start instead asks the running copy to come to
// the front, and ends. A local socket named after the settings file carries the request;
// a lock file orders two starts at the same moment. Both live in a folder only this
// user can enter, so no other user can answer for the clock, or keep it from starting.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace vt {

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket in PrivateFolder(), or in `folder`.
    explicit TSingleInstance(const QString& settingsPath);
    TSingleInstance(const QString& settingsPath, const QString& folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when a running copy on the same settings file answered that it came to the
    // front: this start ends. Otherwise this copy now takes the requests of later starts
    // (a copy that does not answer within `answerMs`, hung or just killed, is replaced).
    bool HandOver(int answerMs = 2000);

    // Whether another copy has taken the requests over since, as a start does when this
    // copy did not answer in time (it was stopped, or hung for a while).
    bool TakenOver() const;
    // Asks the copy that holds the name to come to the front; true when it did. A copy
    // too busy to take the request (its queue full, or stopped for a moment) is asked
    // again until `answerMs` have passed.
    bool RaiseRunningCopy(int answerMs = 2000);
    // Whether there is a folder for the name at all: without one, later starts cannot
    // find this copy.
    bool HasName() const { return !FName.isEmpty(); }

    // The socket's full name: a digest of the settings file's full path in `folder`, or
    // empty when there is no folder.
    static QString ServerName(const QString& settingsPath, const QString& folder);
    // A folder that every start of this user finds, whatever its environment: the
    // user's runtime folder (`runtimeRoot`/UID) when it is theirs alone, else
    // vtclock-UID in `tempRoot`, made for this user where no other user can move it;
    // empty when neither is a folder that only this user owns and can enter.
    static QString PrivateFolder(const QString& runtimeRoot = QStringLiteral("/run/user"),
                                 const QString& tempRoot = QStringLiteral("/tmp"));

    // How many requests are answered at the same time; more are turned away.
    static constexpr int kMostConnections = 8;

Q_SIGNALS:
    // A later start asks this copy to come to the front.
    void RaiseRequested();

private:
    // The protocol, the same on every system: one short line each way.
    static constexpr std::string_view kRaise = "raise\n";
    static constexpr std::string_view kRaised = "raised\n";
    // Two starts at once: the second waits this long for the first to be listening.
    static constexpr std::chrono::milliseconds kLockWait = std::chrono::seconds(10);
    // A request is one short line, sent at once; a connection that says nothing more
    // within this time is closed.
    static constexpr std::chrono::milliseconds kRequestTime = std::chrono::seconds(2);

    class Request;
    void Answer();
    enum class TAnswer { kCameToFront, kNoCopy, kBusy };
    // One request to the copy that holds the name. A copy that is there but does not
    // take the connection (its queue full) or turns it away (too many at once) is busy;
    // one that takes it and says nothing until `deadline` is hung, and counts as none.
    TAnswer AskToRaise(std::chrono::steady_clock::time_point deadline) const;

    QString FName;
    int FServer = -1;  // the listening socket, once this copy holds the name
    // The socket this copy listens on, as the file system knows it.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> FSocketFile;
    int FConnections = 0;
};

}  // namespace vt
