// One copy of the clock per settings file. Two copies on one file would each save their
// own clocks over the other's; a second start instead asks the running copy to come to
// the front, and ends. A local socket named after the settings file carries the request;
// a lock file orders two starts at the same moment.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>

class QLocalServer;

namespace vt {

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit TSingleInstance(const QString& settingsPath, QObject* parent = nullptr);

    // True when a running copy on the same settings file answered that it came to the
    // front: this start ends. Otherwise this copy now takes the requests of later starts
    // (a copy that does not answer within `answerMs`, hung or just killed, is replaced).
    bool HandOver(int answerMs = 2000);

    // What a later start asks of this copy.
    void OnRaise(std::function<void()> raise) { FRaise = std::move(raise); }

    // The socket's name: the user's runtime folder and a digest of the settings file's
    // full path, so that each settings file has its own.
    static QString ServerName(const QString& settingsPath);

private:
    void Answer();

    QString FName;
    QLocalServer* FServer = nullptr;
    std::function<void()> FRaise;
};

}  // namespace vt
