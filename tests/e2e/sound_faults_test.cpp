// The real program with a sound server of its own (a null sink) and damaged sound files: the
// damaged files are skipped, and a server that freezes, resumes, dies and comes back never stops
// the window from answering, nor from closing at once.
#include "centred_panel.h"
#include "x_session.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr QSize Screen{1024, 768};
constexpr int StartMs = 60000;
constexpr int StepMs = 20000;
// The program reconnects with a pause of at most two seconds between attempts.
constexpr int ReconnectMs = 6000;
// Closing ends the program within a second; the click itself takes a few tool runs.
constexpr int CloseMs = 1500;
const QString RulesScreenTitle = QStringLiteral("des jeux de dominos");
const QString OptionsTitle = QStringLiteral("Options");

constexpr QPoint MugginsPicture{418 + 64, 247 + 64};
constexpr QPoint RulesPlayPicture{167 + 99, 411 + 33};
constexpr QPoint PlayButton{700 + 32, 406 + 68};
constexpr QPoint OptionsButton{348 + 56, 544 + 23};
constexpr QPoint QuitButton{582 + 56, 544 + 23};
constexpr QPoint FirstStockTile{131 + 26, 417 + 13};

QRgb At(const QImage& shot, QPoint point) {
    return shot.valid(point) ? shot.pixel(point) : 0;
}

bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    QFile::setPermissions(to + '/' + QFileInfo(MARVOLE_EXECUTABLE).fileName(),
                          QFile::permissions(MARVOLE_EXECUTABLE));
    return true;
}

// Rewrites a sound file of the copy with change applied to its bytes (the header is 44 bytes:
// rate at 24, byte rate at 28, data size at 40).
bool Damage(const QString& file, const std::function<void(QByteArray&)>& change) {
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = wav.readAll();
    wav.close();
    change(bytes);
    return wav.open(QIODevice::WriteOnly | QIODevice::Truncate) && wav.write(bytes) == bytes.size();
}

void Put32(QByteArray& bytes, int offset, quint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

// A PulseAudio server with one null sink, in the session's own runtime folder.
class SoundServer {
public:
    explicit SoundServer(const QProcessEnvironment& env) : env_(env) {}
    ~SoundServer() { Kill(); }

    bool Start() {
        server_.setProcessEnvironment(env_);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1",
                                     "--disallow-exit", "-L", "module-null-sink", "-L",
                                     "module-native-protocol-unix"});
        return server_.waitForStarted(StepMs) &&
               XSession::PollUntil([&] { return Ask({"info"}).contains("Server"); }, StepMs);
    }
    void Signal(int signal) const { ::kill(static_cast<pid_t>(server_.processId()), signal); }
    void Kill() {
        if (server_.state() != QProcess::NotRunning) {
            Signal(SIGCONT);
            server_.kill();
            server_.waitForFinished(StepMs);
        }
    }
    // Whether the program has its playback stream on the server.
    bool ProgramPlaysHere() const { return Ask({"list", "sink-inputs"}).contains("Marvole"); }

private:
    QString Ask(const QStringList& arguments) const {
        QProcess pactl;
        pactl.setProcessEnvironment(env_);
        pactl.start("pactl", arguments);
        if (!pactl.waitForFinished(StepMs / 4)) {
            pactl.kill();
            pactl.waitForFinished();
            return QString();
        }
        return QString::fromLocal8Bit(pactl.readAllStandardOutput());
    }

    QProcessEnvironment env_;
    QProcess server_;
};

} // namespace

TEST(RealProgram, GoesOnThroughDamagedSoundsAndAFrozenDeadAndReturningSoundServer) {
    if (const QString missing = XSession::MissingTools(); !missing.isEmpty())
        GTEST_SKIP() << "missing " << missing.toStdString();
    for (const char* tool : {"pulseaudio", "pactl"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << "missing " << tool;

    QTemporaryDir copy;
    ASSERT_TRUE(CopyTree(QFileInfo(MARVOLE_EXECUTABLE).absolutePath(), copy.path()));
    const QString sons = copy.path() + "/Sons/";
    ASSERT_TRUE(Damage(sons + "start.wav", [](QByteArray& b) { b.truncate(b.size() / 2); }));
    ASSERT_TRUE(Damage(sons + "go.wav", [](QByteArray& b) { Put32(b, 24, 1); }));
    ASSERT_TRUE(Damage(sons + "clicdom.wav", [](QByteArray& b) { Put32(b, 40, 0x7FFFFFF0); }));
    ASSERT_TRUE(Damage(sons + "piochej.wav", [](QByteArray& b) { Put32(b, 28, 12345); }));
    ASSERT_TRUE(Damage(sons + "abandon.wav", [](QByteArray& b) { b.truncate(30); }));

    XSession session;
    ASSERT_TRUE(session.StartServer(Screen));
    SoundServer sound(session.Environment());
    ASSERT_TRUE(sound.Start());
    ASSERT_TRUE(session.StartProgram(copy.path() + '/' + QFileInfo(MARVOLE_EXECUTABLE).fileName()));
    const QPoint panel = CentredPanelOrigin(Screen);

    ASSERT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StartMs));
    EXPECT_TRUE(XSession::PollUntil([&] { return sound.ProgramPlaysHere(); }, ReconnectMs))
        << "the program keeps one stream open on the server";
    session.Click(panel + MugginsPicture);
    session.Click(panel + RulesPlayPicture);
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));

    // A match starts ("start", cut to half, plays what it holds) and asks for a stock tile.
    const QImage before = session.Screenshot();
    session.Click(panel + PlayButton);
    ASSERT_TRUE(XSession::PollUntil(
        [&] {
            return At(session.Screenshot(), panel + PlayButton) != At(before, panel + PlayButton);
        },
        StepMs));

    // Frozen server: the tile clicked turns ("go" has a 1 Hz header and is skipped), and the
    // options dialog opens and closes.
    sound.Signal(SIGSTOP);
    const bool turned = session.ClickUntilItChanges(panel + FirstStockTile, 4, StepMs / 4);
    EXPECT_TRUE(turned) << "the window answers while the sound server is frozen";
    session.Click(panel + OptionsButton);
    EXPECT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs));
    session.Key("Escape");
    EXPECT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs));

    sound.Signal(SIGCONT);
    EXPECT_TRUE(XSession::PollUntil([&] { return sound.ProgramPlaysHere(); }, ReconnectMs))
        << "the program plays on the resumed server";

    // Dead server: the window still answers; a new server is found by itself.
    sound.Kill();
    session.Click(panel + OptionsButton);
    EXPECT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs))
        << "the window answers without a sound server";
    session.Key("Escape");
    EXPECT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs));
    SoundServer again(session.Environment());
    ASSERT_TRUE(again.Start());
    EXPECT_TRUE(XSession::PollUntil([&] { return again.ProgramPlaysHere(); }, ReconnectMs))
        << "the program reconnects to a server that comes back";

    // Quit abandons the match ("abandon" is a stub of a file) and the program ends at once.
    again.Signal(SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    session.Click(panel + QuitButton);
    EXPECT_TRUE(session.WaitForProgramEnd(CloseMs))
        << "the program ends at once, even with a frozen server";
    EXPECT_LT(clock.elapsed(), CloseMs + 500);
    again.Signal(SIGCONT);
}
