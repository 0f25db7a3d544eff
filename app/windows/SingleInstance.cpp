// The request goes over a named pipe of one instance, made with FIRST_PIPE_INSTANCE and
// a security descriptor that lets in this user alone; a start checks that the pipe's
// server runs as this user before it asks. A named mutex orders two starts at the same
// moment, as the lock file does elsewhere. The event loop waits on the pipe's events
// (QWinEventNotifier): nothing polls.
#include "app/SingleInstance.h"

#include <windows.h>

#include <sddl.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QWinEventNotifier>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

namespace {

using Clock = std::chrono::steady_clock;

struct THandle {
    explicit THandle(HANDLE handle = nullptr) : h(handle) {}
    ~THandle() {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    bool Valid() const { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    HANDLE h;
};

// This process's user, as a SID string ("S-1-5-21-…"); empty if the system does not say.
std::wstring UserSid(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    THandle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    LPWSTR text = nullptr;
    std::wstring sid;
    if (size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    return sid;
}

const std::wstring& ThisUser() {
    static const std::wstring sid = UserSid(GetCurrentProcess());
    return sid;
}

// Whether the server at the other end of a pipe runs as this user.
bool ServerIsThisUser(HANDLE pipe) {
    ULONG pid = 0;
    if (!GetNamedPipeServerProcessId(pipe, &pid)) {
        return false;
    }
    THandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    return process.Valid() && !ThisUser().empty() && UserSid(process.h) == ThisUser();
}

std::wstring Wide(const QString& text) {
    return text.toStdWString();
}

// Writes `bytes` and reads the answer, waiting no longer than `deadline`.
std::string Exchange(HANDLE pipe, std::string_view bytes, Clock::time_point deadline) {
    THandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    OVERLAPPED io{};
    io.hEvent = event.h;
    DWORD done = 0;
    const auto wait = [&]() -> bool {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (WaitForSingleObject(event.h, static_cast<DWORD>(std::max<long long>(
                                             left.count(), 0))) != WAIT_OBJECT_0) {
            CancelIo(pipe);
            GetOverlappedResult(pipe, &io, &done, TRUE);
            return false;
        }
        return GetOverlappedResult(pipe, &io, &done, FALSE) != 0;
    };
    if (!WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &done, &io) &&
        (GetLastError() != ERROR_IO_PENDING || !wait())) {
        return {};
    }
    char answer[16] = {};
    ResetEvent(event.h);
    io = {};
    io.hEvent = event.h;
    if (!ReadFile(pipe, answer, sizeof answer, &done, &io) &&
        (GetLastError() != ERROR_IO_PENDING || !wait())) {
        return {};
    }
    return std::string(answer, done);
}

}  // namespace

TSingleInstance::TAnswer TSingleInstance::AskToRaise(Clock::time_point deadline) const {
    THandle pipe(CreateFileW(Wide(FName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!pipe.Valid()) {
        // Its one instance is taken by another start's request: busy, not absent.
        return GetLastError() == ERROR_PIPE_BUSY ? TAnswer::kBusy : TAnswer::kNoCopy;
    }
    if (!ServerIsThisUser(pipe.h)) {
        return TAnswer::kNoCopy;
    }
    DWORD mode = PIPE_READMODE_MESSAGE;
    SetNamedPipeHandleState(pipe.h, &mode, nullptr, nullptr);
    const std::string answer = Exchange(pipe.h, kRaise, deadline);
    return answer == kRaised ? TAnswer::kCameToFront : TAnswer::kNoCopy;
}

// The pipe's server end and the request it is taking: connect, read one line, answer.
class TSingleInstance::Request : public QObject {
    Q_OBJECT

public:
    Request(HANDLE pipe, TSingleInstance* owner)
        : QObject(owner),
          FPipe(pipe),
          FOwner(owner),
          FEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        FNotifier = new QWinEventNotifier(FEvent.h, this);
        connect(FNotifier, &QWinEventNotifier::activated, this, [this] { Step(); });
        FTimeout = new QTimer(this);
        FTimeout->setSingleShot(true);
        connect(FTimeout, &QTimer::timeout, this, [this] { Restart(); });
        Listen();
    }
    ~Request() override {
        CancelIo(FPipe.h);
        DWORD done = 0;
        GetOverlappedResult(FPipe.h, &FIo, &done, TRUE);
    }

private:
    enum class TStage { kConnecting, kReading };

    void Listen() {
        FStage = TStage::kConnecting;
        Begin();
        if (ConnectNamedPipe(FPipe.h, &FIo)) {
            SetEvent(FEvent.h);
        } else if (GetLastError() == ERROR_PIPE_CONNECTED) {
            SetEvent(FEvent.h);
        } else if (GetLastError() != ERROR_IO_PENDING) {
            FNotifier->setEnabled(false);  // the pipe is broken: no more requests
        }
    }
    void Begin() {
        ResetEvent(FEvent.h);
        FIo = {};
        FIo.hEvent = FEvent.h;
    }
    void Step() {
        DWORD done = 0;
        const bool ok = GetOverlappedResult(FPipe.h, &FIo, &done, FALSE) != 0;
        if (FStage == TStage::kConnecting) {
            if (!ok && GetLastError() != ERROR_PIPE_CONNECTED) {
                Restart();
                return;
            }
            // One short line, sent at once; a client that says nothing is let go.
            FStage = TStage::kReading;
            FTimeout->start(kRequestTime);
            Begin();
            if (!ReadFile(FPipe.h, FLine, sizeof FLine, nullptr, &FIo) &&
                GetLastError() != ERROR_IO_PENDING) {
                Restart();
            }
            return;
        }
        if (ok && std::string_view(FLine, done) == kRaise) {
            Q_EMIT FOwner->RaiseRequested();
            DWORD written = 0;
            OVERLAPPED io{};
            THandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
            io.hEvent = event.h;
            // A message of a few bytes fits the pipe's buffer: this does not wait.
            if (!WriteFile(FPipe.h, kRaised.data(), static_cast<DWORD>(kRaised.size()), &written,
                           &io) &&
                GetLastError() == ERROR_IO_PENDING &&
                WaitForSingleObject(event.h, 100) != WAIT_OBJECT_0) {
                CancelIo(FPipe.h);
            }
            GetOverlappedResult(FPipe.h, &io, &written, TRUE);
        }
        Restart();
    }
    // Done with this client, or it took too long: the next one may come.
    void Restart() {
        FTimeout->stop();
        CancelIo(FPipe.h);
        DWORD done = 0;
        GetOverlappedResult(FPipe.h, &FIo, &done, TRUE);
        DisconnectNamedPipe(FPipe.h);
        Listen();
    }

    THandle FPipe;
    TSingleInstance* FOwner;
    THandle FEvent;
    OVERLAPPED FIo{};
    TStage FStage = TStage::kConnecting;
    QWinEventNotifier* FNotifier;
    QTimer* FTimeout;
    char FLine[16] = {};
};

TSingleInstance::~TSingleInstance() {
    qDeleteAll(findChildren<Request*>(Qt::FindDirectChildrenOnly));
}

// Named pipes live in one namespace of the whole machine: the user's SID in the name
// keeps users apart, and the pipe's rights keep them out.
QString TSingleInstance::PrivateFolder(const QString&, const QString&) {
    return ThisUser().empty()
               ? QString()
               : QStringLiteral("\\\\.\\pipe\\vtclock-") + QString::fromStdWString(ThisUser());
}

QString TSingleInstance::ServerName(const QString& settingsPath, const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    // The same file by whatever path: Windows compares paths without case.
    const QString path =
        QDir::toNativeSeparators(QFileInfo(settingsPath).absoluteFilePath()).toLower();
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return folder + QLatin1Char('-') + QString::fromLatin1(digest);
}

bool TSingleInstance::HandOver(int answerMs) {
    if (FName.isEmpty()) {
        std::fprintf(stderr,
                     "vtclock: the system did not say who this user is; a second start "
                     "will not find this copy\n");
        return false;
    }
    // Held or not, the pipe decides; the mutex only orders two starts at once.
    THandle order(CreateMutexW(nullptr, FALSE, (L"Local\\" + Wide(FName).substr(9)).c_str()));
    const bool ordered =
        order.Valid() &&
        WaitForSingleObject(order.h, static_cast<DWORD>(kLockWait.count())) != WAIT_TIMEOUT;
    const auto release = std::unique_ptr<THandle, void (*)(THandle*)>(
        ordered ? &order : nullptr, [](THandle* held) { ReleaseMutex(held->h); });
    if (RaiseRunningCopy(answerMs)) {
        return true;
    }
    // This user alone may connect; no one else may make a further instance of the name.
    const std::wstring descriptor = L"D:P(A;;GA;;;" + ThisUser() + L")";
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1,
                                                              &security, nullptr)) {
        return false;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
    HANDLE pipe = CreateNamedPipeW(
        Wide(FName).c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64,
        64, 0, &attributes);
    LocalFree(security);
    if (pipe == INVALID_HANDLE_VALUE) {
        // A copy holds the name but did not answer in time (hung): it keeps the name.
        std::fprintf(stderr, "vtclock: cannot take requests of later starts at %s (error %lu)\n",
                     qPrintable(FName), GetLastError());
        return false;
    }
    new Request(pipe, this);
    return false;
}

// A pipe of one instance cannot be taken from a copy that still runs.
bool TSingleInstance::TakenOver() const {
    return false;
}

void TSingleInstance::Answer() {}

}  // namespace vt

#include "SingleInstance.moc"
