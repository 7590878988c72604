// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Runs the real cyclarium-cli as a script would, without a display, and opens what it
// writes with programs that know nothing of ours: poppler for PDF, librsvg for SVG,
// Qt's image reader for PNG and the Python icalendar library for iCalendar.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_fixture.h"
#include "model/book/birth_list.h"

namespace cyc {
namespace {

// Fixture for running the built tool as a separate process. It uses CliTest's scratch `directory`
// both as the child's working directory and as the root of a fake home folder.
class CliBinary : public test::CliTest {
  protected:
    // One finished run: exit code, standard output and standard error as captured text. Code -1
    // with "timed out" means the child did not finish in time.
    struct Result {
        int code;
        std::string out;
        std::string err;
    };

    // `extra` is set in the environment after the headless set-up.
    Result Exec(const QString& program, const QStringList& args, bool headless = true,
                const QStringList& extra = {}) {
        // Builds the child environment from the system one. When headless, it strips display and
        // platform variables and points HOME into the scratch folder. The `extra` settings are
        // applied last, so they can put back what was removed, e.g. "QT_QPA_PLATFORM=xcb". They
        // apply even when `headless` is false.
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(directory.string()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (headless) {
            // No display and no platform chosen: the tool must manage on its own.
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
            environment.remove("QT_QPA_PLATFORM");
            // A home of its own, so the user's saved files never take part.
            environment.insert("HOME", QString::fromStdString(Home().string()));
            // Without XDG_DATA_HOME, the standard data location falls back to HOME/.local/share,
            // which is what DataFolder() expects. An outer setting would otherwise send the tool
            // outside the scratch folder.
            environment.remove("XDG_DATA_HOME");
        }
        // Splits only at the first '=', so a value may itself hold '='. "LANGUAGE=" sets an empty
        // value rather than removing the variable.
        for (const QString& setting : extra)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        process.setProcessEnvironment(environment);
        process.start(program, args);
        // Waits at most a minute. A program that fails to start also makes waitForFinished return
        // false, so an empty path from Tool() ends here as code -1 with "timed out".
        if (!process.waitForFinished(60000)) return {-1, "", "timed out"};
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // CYCLARIUM_CLI is the built tool's path, given to the test by the build. This is a headless
    // run with no extra settings.
    Result Cli(const QStringList& args) { return Exec(QStringLiteral(CYCLARIUM_CLI), args); }

    // Looks the name up on PATH. The result is empty when the program is not installed, and
    // callers test for that to skip or fail.
    static QString Tool(const char* name) {
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    // The scratch folder is also the child's working directory, so relative names given to the
    // tool resolve to these paths.
    std::string Path(const char* name) const { return (directory / name).string(); }
    std::filesystem::path Home() const { return directory / "home"; }
    // Where the tool keeps its files when the start folder holds no settings file.
    // FilesLiveInTheDataFolderUnlessTheStartFolderHoldsOne checks that --help names exactly this
    // path.
    std::filesystem::path DataFolder() const { return Home() / ".local" / "share" / "cyclarium"; }
};

// The "T09" part gives the birth hour, as the book window test's "T03" matches the hour 3 set
// there.
const QStringList kPerson = {"--birth", "1964-11-18T09"};

// The system calls strace saw, in order: each line's call name and its whole text.
std::vector<std::pair<std::string, std::string>> TracedCalls(const std::string& trace) {
    // The name is the text between the last space before the first '(' and that '('. With -f,
    // strace puts the pid first. For example, "4711  fsync(3) = 0" has '(' at 11 and its last
    // space at 5, giving "fsync". Without a prefix, start is 0.
    std::vector<std::pair<std::string, std::string>> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find('(');
        // Lines without '(', such as strace's exit notes, carry no call and are skipped.
        if (open == std::string::npos) continue;
        auto start = line.rfind(' ', open);
        start = start == std::string::npos ? 0 : start + 1;
        calls.emplace_back(line.substr(start, open - start), line);
    }
    return calls;
}

// The tool's output is for scripts: under a German locale it stays English, with ISO dates,
// byte for byte what it writes under the C locale, while the windows would speak German.
TEST_F(CliBinary, AGermanLocaleLeavesTheOutputEnglish) {
    // LANGUAGE is emptied in the plain set, so a translation chosen through it in the outer
    // environment cannot leak into the reference run.
    const QStringList german = {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LANGUAGE=de"};
    const QStringList plain = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "LANGUAGE="};
    // The commands cover plain text, JSON, SVG on standard output, an unknown command and a
    // missing settings file. Error messages and exit codes are compared along with normal output.
    const QStringList commands[] = {
        {"report", "--month", "2024-05", "--birth", "1964-11-18T09"},
        {"report", "--month", "2024-05", "--birth", "1964-11-18T09", "--json"},
        {"next", "--today", "2026-12-13", "--birth", "1964-11-18T09"},
        {"find", "good", "--month", "2024-05", "--birth", "1964-11-18T09"},
        {"chart", "--month", "2024-05", "--birth", "1964-11-18T09", "-o", "-", "--format", "svg"},
        {"bad-command"},
        {"report", "--month", "2024-05", "--birth", "1964-11-18T09", "--settings",
         "/nonexistent/wavedays.ini"},
    };
    // Each command runs twice, and all three results must be equal byte for byte.
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result english = Exec(QStringLiteral(CYCLARIUM_CLI), args, true, plain);
        const Result inGerman = Exec(QStringLiteral(CYCLARIUM_CLI), args, true, german);
        EXPECT_EQ(inGerman.code, english.code);
        EXPECT_EQ(inGerman.out, english.out);
        EXPECT_EQ(inGerman.err, english.err);
    }
    // Equal output alone would also pass if both runs were German. So the German run must show the
    // English heading and labels, and no German label.
    const Result report = Exec(QStringLiteral(CYCLARIUM_CLI), commands[0], true, german);
    EXPECT_NE(report.out.find("Month 2024-05"), std::string::npos) << report.out;
    const Result chart = Exec(QStringLiteral(CYCLARIUM_CLI), commands[4], true, german);
    EXPECT_NE(chart.out.find("Cycles:"), std::string::npos);
    EXPECT_EQ(chart.out.find("Zyklen:"), std::string::npos);
}

// The new file's data reach the disk before it takes the old name: the writer syncs the
// temporary's descriptor, and only then renames it.
TEST_F(CliBinary, TheWriterSyncsTheNewFileBeforeTheRename) {
    // A missing strace fails the test instead of skipping it, because the sync order cannot be
    // checked any other way.
    const QString strace = Tool("strace");
    ASSERT_FALSE(strace.isEmpty()) << "tools/install-deps.sh installs strace";
    // The leak checker of a sanitizer build cannot work under a tracer; the program's own
    // run is what is watched here.
    const Result run =
        Exec(strace, QStringList{"-f", "-E", "ASAN_OPTIONS=detect_leaks=0", "-o", "trace.txt", "-e",
                                 "trace=openat,fsync,fdatasync,close,rename,"
                                 "renameat,renameat2",
                                 QStringLiteral(CYCLARIUM_CLI), "ics", "--from", "2024-05",
                                 "--months", "1", "-o", "out.ics"} +
                         kPerson);
    // A non-zero code here may be strace's own failure as well as the tool's. The error text shows
    // which.
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream file(Path("trace.txt"));
    // The whole trace file as one string. strace wrote it into the scratch folder because -o was
    // relative.
    const std::string trace((std::istreambuf_iterator<char>(file)), {});
    // Holds the descriptor number, as text, of the temporary that openat created next to out.ics.
    // It stays empty until that open is seen.
    std::string temporaryFd;
    bool synced = false;
    bool renamed = false;
    for (const auto& [call, line] : TracedCalls(trace)) {
        if (call == "openat" && line.find("\"out.ics.") != std::string::npos &&
            line.find("O_CREAT") != std::string::npos) {
            // The descriptor is the text after the last "= ", so a line ending "= 5" gives "5".
            temporaryFd = line.substr(line.rfind("= ") + 2);
        } else if (!temporaryFd.empty() && !renamed && (call == "fsync" || call == "fdatasync") &&
                   line.find("(" + temporaryFd + ")") != std::string::npos) {
            synced = true;
        } else if (call.rfind("rename", 0) == 0 && line.find("\"out.ics\")") != std::string::npos) {
            // The order is judged at the moment of the rename: any sync seen later cannot help.
            EXPECT_TRUE(synced) << "renamed before the data were synced:\n" << trace;
            renamed = true;
        }
    }
    // Both must have been seen. Otherwise the check inside the loop never ran and the test would
    // pass vacuously.
    EXPECT_FALSE(temporaryFd.empty()) << trace;
    EXPECT_TRUE(renamed) << trace;
}

// Each picture is written in three formats, chosen only by the file name's extension, and is then
// opened by outside programs.
TEST_F(CliBinary, PicturesOpenInRealViewers) {
    for (const char* command : {"chart", "calendar"}) {
        for (const char* extension : {"png", "pdf", "svg"}) {
            const QString file = QString("%1.%2").arg(command, extension);
            const Result run =
                Cli(QStringList{command, "--month", "2024-05", "-o", file} + kPerson);
            ASSERT_EQ(run.code, 0) << command << " " << extension << ": " << run.err;
            // A successful run must be silent, so even a warning, such as one about a missing
            // display, fails.
            EXPECT_TRUE(run.err.empty()) << run.err;
        }
    }
    ASSERT_EQ(Cli(QStringList{"year", "--year", "2024", "-o", "year.pdf"} + kPerson).code, 0);
    ASSERT_EQ(
        Cli(QStringList{"year", "--year", "2024", "--calendars", "-o", "year.svg"} + kPerson).code,
        0);

    const QImage png(QString::fromStdString(Path("chart.png")));
    // 1280×800 is the size every chart PNG in these tests has when no size is given.
    EXPECT_EQ(png.size(), QSize(1280, 800));

    const QString pdftoppm = Tool("pdftoppm");
    const QString rsvg = Tool("rsvg-convert");
    // The PNG check above has already run. Only the outside PDF and SVG checks are skipped.
    if (pdftoppm.isEmpty() || rsvg.isEmpty())
        GTEST_SKIP() << "poppler-utils or librsvg2-bin missing";
    // pdfinfo must report exactly one page. pdftoppm at a low 30 dpi then shows poppler can draw
    // it, writing PNG pages under the given prefix.
    for (const char* pdf : {"chart.pdf", "calendar.pdf", "year.pdf"}) {
        const Result info = Exec(Tool("pdfinfo"), {QString::fromStdString(Path(pdf))}, false);
        EXPECT_EQ(info.code, 0) << pdf << info.err;
        const auto pages = info.out.find("Pages:");
        ASSERT_NE(pages, std::string::npos) << info.out;
        // stoi skips the spaces after "Pages:", so "Pages:          1" reads as 1.
        EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), 1) << info.out;
        EXPECT_EQ(Exec(pdftoppm,
                       {"-r", "30", "-png", QString::fromStdString(Path(pdf)),
                        QString::fromStdString(Path(pdf) + "-page")},
                       false)
                      .code,
                  0);
    }
    // librsvg draws each SVG to a PNG. QImage fails to load it, giving a null image, if the
    // conversion wrote nothing usable.
    for (const char* svg : {"chart.svg", "calendar.svg", "year.svg"}) {
        const Result convert = Exec(
            rsvg,
            {QString::fromStdString(Path(svg)), "-o", QString::fromStdString(Path(svg) + ".png")},
            false);
        EXPECT_EQ(convert.code, 0) << svg << convert.err;
        const QImage rendered(QString::fromStdString(Path(svg) + ".png"));
        EXPECT_FALSE(rendered.isNull()) << svg;
    }
    // A vector PDF: the curves are paths, not one big picture.
    std::ifstream pdf(Path("chart.pdf"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(pdf)),
                            std::istreambuf_iterator<char>());
    // An embedded raster picture would carry this dictionary entry, so its absence means the chart
    // was drawn as vector paths.
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
}

// Whatever the environment says about displays, the tool draws without one; the words on
// its command line are its own, not Qt's; its outputs go to standard output for a pipe.
TEST_F(CliBinary, ManagesWithoutADisplayAndWritesToPipes) {
    const QString cli = QStringLiteral(CYCLARIUM_CLI);
    const QString chart = cli + " chart --month 2024-05 --birth 1990-01-01";
    // One shell line to run, extra environment settings, the expected exit code, a prefix of
    // standard output, and the single file that must remain afterwards (empty for none).
    const struct {
        QString script;
        QStringList environment;
        int code;
        std::string out;  // what standard output holds, or begins with
        std::string file;
    } cases[] = {
        {chart + " -o chart.png", {"QT_QPA_PLATFORM=xcb"}, 0, "", "chart.png"},
        {chart + " -o chart.svg",
         {"QT_QPA_PLATFORM=wayland", "QT_QPA_PLATFORMTHEME=gtk3"},
         0,
         "",
         "chart.svg"},
        {chart + " -o chart.png", {"QT_QPA_PLATFORM=no-such-platform"}, 0, "", "chart.png"},
        {cli + " --version",
         {"QT_QPA_PLATFORM=xcb"},
         0,
         std::string("cyclarium-cli ") + CYCLARIUM_VERSION + "\n",
         ""},
        {chart + " -o - --format png > piped.png", {}, 0, "", "piped.png"},
        {chart + " -o - --format pdf | cat > piped.pdf", {}, 0, "", "piped.pdf"},
        {cli + " ics --from 2024-05 --months 2 --birth 1990-01-01 -o - --today 2024-05-20",
         {},
         0,
         "BEGIN:VCALENDAR",
         ""},
        // Qt's own options (-platform, -reverse) are not taken away from the command line.
        {chart + " -o chart.png -platform xcb", {}, 2, "", ""},
        {chart + " -o chart.png -reverse", {}, 2, "", ""},
    };
    // Each case starts in an empty scratch folder, because the file check below removes what the
    // previous case left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        // /bin/sh runs the line, so redirections and pipes are the shell's, as in a user's script.
        const Result run = Exec("/bin/sh", {"-c", c.script}, true, c.environment);
        EXPECT_EQ(run.code, c.code) << run.err;
        if (c.code == 0) {
            EXPECT_TRUE(run.err.empty()) << run.err;
        } else {
            // Qt's own options must reach the tool's parser and be refused there with its usage
            // code 2.
            EXPECT_NE(run.err.find("unknown option '-"), std::string::npos) << run.err;
        }
        // Only a prefix is compared, so an empty expected output always matches.
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out);
        // The folder must hold exactly the expected file. A leftover temporary or any other new
        // entry fails the case.
        EXPECT_EQ(FilesHere(),
                  c.file.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.file});
        if (c.file.empty()) continue;
        if (c.file.ends_with(".pdf")) {
            const Result info =
                Exec(Tool("pdfinfo"), {QString::fromStdString(Path(c.file.c_str()))}, false);
            const auto pages = info.out.find("Pages:");
            ASSERT_NE(pages, std::string::npos) << info.out;
            EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), 1) << info.out;
        } else if (c.file.ends_with(".png")) {
            EXPECT_EQ(QImage(QString::fromStdString(Path(c.file.c_str()))).size(),
                      QSize(1280, 800));
        }
        // Removed so that the next case's exact listing starts from nothing.
        std::filesystem::remove(directory / c.file);
    }
}

TEST_F(CliBinary, BadUsageSaysOneLineAndWritesNothing) {
    // 1950-01 lies before the 1964 birth in kPerson, which is a usage error.
    const Result run = Cli(QStringList{"chart", "--month", "1950-01", "-o", "x.png"} + kPerson);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "cyclarium-cli: the month 1950-01 begins before a birth date\n");
    // Nothing, not even a partial x.png, may be left behind.
    EXPECT_TRUE(FilesHere().empty());
}

// The shell sets up what a script might: a full device, a closed stream, a file size
// limit that makes the disk "fill up" half-way through a write.
TEST_F(CliBinary, OutputsThatCannotBeWrittenFailAndLeaveNothing) {
    const std::string cli = CYCLARIUM_CLI;
    // Each case sets up a failing output: /dev/full, a closed standard output, or a file-size
    // limit. With SIGXFSZ ignored, which the tool inherits, a write past the limit returns an
    // error instead of killing the process. The 600 months make the ICS file large enough to pass
    // that limit.
    const struct {
        std::string script;
        std::string says;
    } cases[] = {
        {cli + " report --month 2024-05 --birth 1990-01-01 > /dev/full",
         "cannot write to standard output"},
        {cli + " find good --curves main --month 2024-05 --birth 1990-01-01 >&-",
         "cannot write to standard output"},
        {cli + " --help >&-", "cannot write to standard output"},
        {"trap '' XFSZ; ulimit -f 2; " + cli +
             " chart --month 2024-05 --birth 1990-01-01 -o half.pdf",
         "cannot write"},
        {"trap '' XFSZ; ulimit -f 2; " + cli +
             " ics --from 2024-01 --months 600 --birth 1990-01-01 -o half.ics",
         "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result run = Exec("/bin/sh", {"-c", QString::fromStdString(c.script)});
        // Exit code 1 marks a failed write, as against 2 for bad usage.
        EXPECT_EQ(run.code, 1);
        // Exactly one newline: the failure is reported on a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // No half-written file or temporary remains after the failure.
        EXPECT_TRUE(FilesHere().empty());
    }
}

// Closed standard streams where nothing needs them: the run succeeds and ends cleanly (the
// sanitizer build checks that the end of the process touches nothing already gone).
TEST_F(CliBinary, ClosedStandardStreamsThatAreNotNeededDoNoHarm) {
    // A chart written to a file needs neither stream, so it exits 0. A report needs standard
    // output, so with both closed it fails with 1 and cannot say why, which leaves err empty.
    const std::string cli = CYCLARIUM_CLI;
    const struct {
        std::string script;
        int code;
    } cases[] = {
        {cli + " chart --month 2024-05 --birth 1990-01-01 -o x.png 1>&-", 0},
        {cli + " chart --month 2024-05 --birth 1990-01-01 -o x.png 1>&- 2>&-", 0},
        {cli + " report --month 2024-05 --birth 1990-01-01 1>&- 2>&-", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result run = Exec("/bin/sh", {"-c", QString::fromStdString(c.script)});
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    // All three cases wrote x.png, and the surviving copy must be a whole picture.
    EXPECT_EQ(QImage(QString::fromStdString(Path("x.png"))).size(), QSize(1280, 800));
}

TEST_F(CliBinary, DevicesAndPipesAreWrittenToAndStayWhatTheyWere) {
    const Result toNull =
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "2", "-o", "/dev/null"} + kPerson);
    EXPECT_EQ(toNull.code, 0) << toNull.err;
    // /dev/null is still a character device: the tool wrote into it rather than replacing it with
    // a new file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    // A named pipe with a reader on the other end gets the whole picture.
    const Result piped =
        Exec("/bin/sh",
             {"-c", QStringLiteral("mkfifo chart.png && (cat chart.png > copy.png &) && %1 chart "
                                   "--month 2024-05 --birth 1990-01-01 -o chart.png && wait")
                        .arg(QStringLiteral(CYCLARIUM_CLI))});
    // The shell's `wait` does not cover the cat started inside the parenthesised subshell, so the
    // copy may still be growing when sh exits.
    EXPECT_EQ(piped.code, 0) << piped.err;
    // The FIFO is still a FIFO: the tool wrote through it instead of putting a regular file in its
    // place.
    EXPECT_TRUE(std::filesystem::is_fifo(directory / "chart.png"));
    // qWaitFor polls until copy.png loads, within its default five seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !QImage(QString::fromStdString(Path("copy.png"))).isNull(); }));
    EXPECT_EQ(QImage(QString::fromStdString(Path("copy.png"))).size(), QSize(1280, 800));
}

TEST_F(CliBinary, FilesLiveInTheDataFolderUnlessTheStartFolderHoldsOne) {
    // A book holding one person in the data folder under the fake home, with no settings file in
    // the start folder yet.
    ASSERT_TRUE(WriteBirthList(DataFolder() / kBirthListFileName,
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6})}));
    const QStringList fromBook = {"report", "--month", "1990-01", "--book", "Ada Lovelace"};
    Result run = Cli(fromBook);
    EXPECT_EQ(run.code, 0) << run.err;
    // --help names the folder in use, followed by a newline.
    EXPECT_NE(Cli({"--help"}).out.find("This run uses " + DataFolder().string() + "\n"),
              std::string::npos);

    // A settings file in the start folder keeps both files there, as a portable copy does:
    // the book in the data folder is then not looked at.
    std::ofstream(directory / "wavedays.ini") << "0\r\n";
    // Now the tool looks for the book in the start folder, finds none and fails with code 2. The
    // message names the start folder's birthdat.lst, not the data folder's book.
    run = Cli(fromBook);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(Path("birthdat.lst")), std::string::npos) << run.err;
    EXPECT_NE(Cli({"--help"}).out.find("This run uses " + directory.string() + "\n"),
              std::string::npos);
}

TEST_F(CliBinary, ARemovedStartFolderFallsBackToTheDataFolder) {
    ASSERT_TRUE(WriteBirthList(DataFolder() / kBirthListFileName,
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6})}));
    const QString gone = QString::fromStdString(Path("gone"));
    std::filesystem::create_directory(gone.toStdString());
    // $0 is "sh", $1 the folder and $2 the tool. The shell enters the folder, removes it, and then
    // runs the tool in a working directory that no longer exists.
    const Result run = Exec(
        "/bin/sh",
        {"-c",
         "cd \"$1\" && rmdir \"$1\" && exec \"$2\" report --month 1990-01 --book 'Ada Lovelace'",
         "sh", gone, QStringLiteral(CYCLARIUM_CLI)});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The report for 1990 is printed, so the book was found in the data folder.
    EXPECT_NE(run.out.find("1990"), std::string::npos) << run.out;
}

// Real reports, read by a JSON Schema validator that knows nothing of ours against the
// schema the manual page points to, and checked for what a schema cannot say.
TEST_F(CliBinary, TheJsonReportMatchesItsSchema) {
    // Two people in the data folder's book, so the reports can name both a first and a second
    // person.
    ASSERT_TRUE(WriteBirthList(DataFolder() / kBirthListFileName,
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6}),
                                MakeBirthRecord("Grace Hopper", {1906, 12, 9, 0})}));
    // The reports cover one person, two people given by date, two given by name, dates without an
    // hour, and a reduced set of curves.
    const QStringList reports[] = {
        {"--month", "2024-02", "--birth", "1964-11-18T09"},
        {"--month", "2024-05", "--birth", "1964-11-18T09", "--second", "1971-04-02T24"},
        {"--month", "2023-02", "--book", "Ada Lovelace", "--second-book", "Grace Hopper",
         "--family", "iching"},
        {"--month", "2024-12", "--birth", "1964-11-18", "--second", "1971-04-02", "--family",
         "secondary"},
        {"--month", "2024-06", "--birth", "1964-11-18", "--curves", "P,E"},
    };
    // /usr/bin/python3 is preferred when it exists. Otherwise the test searches PATH.
    const QString python = QFileInfo::exists("/usr/bin/python3")
                               ? QStringLiteral("/usr/bin/python3")
                               : Tool("python3");
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    // Validates the schema itself and then the report against it. It then checks what the schema
    // cannot express: value rows one longer than the day count, one row per cycle letter, per-day
    // arrays `days` long, consecutive dates ending at last_day, and second_values only for two
    // people. Finally it prints the family, the person count and the names, with '-' for an
    // unnamed person.
    const char* script =
        "import sys, json, jsonschema, datetime\n"
        "schema = json.load(open(sys.argv[1]))\n"
        "jsonschema.Draft7Validator.check_schema(schema)\n"
        "report = json.load(sys.stdin)\n"
        "jsonschema.validate(report, schema)\n"
        "days = report['days']\n"
        "assert report['value_count'] == days + 1\n"
        "letters = [c['letter'] for c in report['cycles']]\n"
        "for key in ('values', 'second_values'):\n"
        "    for letter, row in report.get(key, {}).items():\n"
        "        assert letter in letters and len(row) == days + 1, (key, letter)\n"
        "    assert key == 'second_values' or sorted(report[key]) == sorted(letters)\n"
        "for key in ('dates', 'labels', 'moon', 'moon_phases'):\n"
        "    assert len(report[key]) == days, key\n"
        "first = datetime.date.fromisoformat(report['first_day'])\n"
        "assert [datetime.date.fromisoformat(d) for d in report['dates']] == "
        "[first + datetime.timedelta(n) for n in range(days)]\n"
        "assert report['dates'][-1] == report['last_day']\n"
        "assert len(report['persons']) == len(report['zodiac'])\n"
        "assert ('second_values' in report) == (len(report['persons']) == 2)\n"
        "print(report['family'], len(report['persons']), "
        "' '.join(p.get('name', '-') for p in report['persons']))\n";
    for (const QStringList& args : reports) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // $0 is python, $1 the script and $2 the schema. After `shift 2`, "$@" is the tool's
        // command line, whose JSON is piped into the script's standard input.
        const QStringList words =
            QStringList{"-c",
                        "py=$0 code=$1 schema=$2; shift 2; \"$@\" | \"$py\" -c \"$code\" "
                        "\"$schema\"",
                        python,
                        script,
                        QStringLiteral(CYCLARIUM_REPORT_SCHEMA),
                        QStringLiteral(CYCLARIUM_CLI),
                        "report",
                        "--json"} +
            args;
        const Result run = Exec("/bin/sh", words);
        // This is checked on each run, so the first report already decides the skip.
        if (run.err.find("No module named 'jsonschema'") != std::string::npos)
            GTEST_SKIP() << "python3-jsonschema missing";
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
        if (args.contains("--book")) {
            // Only the book case has names, and both must come from the book, in order, with the
            // family that was asked for.
            EXPECT_EQ(run.out, "iching 2 Ada Lovelace Grace Hopper\n");
        }
    }
}

TEST_F(CliBinary, CriticalDaysReadBackWithAnICalendarParser) {
    // Three months of critical days as iCalendar. The JSON report for May gives the days to
    // compare them against.
    const Result run =
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "3", "-o", "days.ics"} + kPerson);
    ASSERT_EQ(run.code, 0) << run.err;
    const Result report = Cli(QStringList{"report", "--month", "2024-05", "--json"} + kPerson);
    ASSERT_EQ(report.code, 0);

    // Debian's own interpreter, which the python3-icalendar package serves.
    const QString python = QFileInfo::exists("/usr/bin/python3")
                               ? QStringLiteral("/usr/bin/python3")
                               : Tool("python3");
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    // Requires every UID to be distinct and each event to span exactly one day. It prints each
    // event's start and summary.
    const char* script =
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "events = [e for e in cal.walk('VEVENT')]\n"
        "uids = set(str(e['UID']) for e in events)\n"
        "assert len(uids) == len(events), 'UIDs repeat'\n"
        "for e in events:\n"
        "    start = e.decoded('DTSTART'); end = e.decoded('DTEND')\n"
        "    assert (end - start).days == 1, 'not one whole day'\n"
        "    print(start.isoformat(), e['SUMMARY'])\n";
    const Result parsed =
        Exec(python, {"-c", script, QString::fromStdString(Path("days.ics"))}, false);
    if (parsed.err.find("No module named 'icalendar'") != std::string::npos)
        GTEST_SKIP() << "python3-icalendar missing";
    ASSERT_EQ(parsed.code, 0) << parsed.err;
    EXPECT_NE(parsed.out.find("critical day (rising)"), std::string::npos) << parsed.out;
    EXPECT_NE(parsed.out.find("critical day (falling)"), std::string::npos);
    // May's physical critical days are the chart's risky days of the Physical cycle.
    const auto risky = report.out.find("\"risky\":{\"P\":[");
    ASSERT_NE(risky, std::string::npos);
    const int firstDay = std::stoi(report.out.substr(report.out.find('[', risky) + 1));
    char line[64];
    // %02d pads to the two-digit day that the ISO start date shows.
    std::snprintf(line, sizeof line, "2024-05-%02d Physical critical day", firstDay);
    EXPECT_NE(parsed.out.find(line), std::string::npos) << parsed.out;

    // Written again, the same events keep their UIDs.
    ASSERT_EQ(
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "3", "-o", "again.ics"} + kPerson)
            .code,
        0);
    // Collects the UID lines of both files in file order. Equal strings therefore mean the same
    // UIDs in the same sequence.
    std::ifstream a(Path("days.ics")), b(Path("again.ics"));
    std::string lineA, lineB, uidsA, uidsB;
    while (std::getline(a, lineA))
        if (lineA.rfind("UID:", 0) == 0) uidsA += lineA;
    while (std::getline(b, lineB))
        if (lineB.rfind("UID:", 0) == 0) uidsB += lineB;
    // A file with no UIDs would make the comparison pass vacuously.
    EXPECT_FALSE(uidsA.empty());
    EXPECT_EQ(uidsA, uidsB);
}

}  // namespace
}  // namespace cyc
