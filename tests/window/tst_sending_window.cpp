// The sending panel, the bonus/malus entry and list, the dated backup and the
// contributor mode in the real window.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include "app/Constants.h"
#include "entry/EntryPanel.h"
#include "entry/JourneeCourante.h"
#include "panel/Panels.h"
#include "panel/SendingCore.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "standings/StandingsPanel.h"
#include "state/AppControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using platform::MsgButtons;
using platform::MsgIcon;
using testing::TestProgram;

namespace {

// Indexes into the BtN control array. The enum is unscoped so that its names pass directly as the
// int that click() takes.
enum Button {
    ExpeFichier = 13,
    Envoyer = 14,
    Fermer = 15,
    Inserer = 30,
    BonusMalus = 31,
    Sauvegarde = 32,
    DreamTeam = 39
};

// The default given when reading an ini key. It tells a key that is absent from one that is
// present with an empty value.
const QString Missing = QStringLiteral("<none>");

Main& start(TestProgram& p, const QByteArray& results = {}) {
    // With no content given, no results file is written and the program starts without one from
    // the case.
    if (!results.isEmpty()) p.writeResults(results);
    Main& m = p.start();
    // Drops any message shown while starting, so that the counts in the cases cover just what the
    // case itself causes.
    p.dialogs.shown.clear();
    return m;
}

void click(Main& m, int k) { QTest::mouseClick(&m.panelUi.BtN(k), Qt::LeftButton); }

// The sending button shown, as the contributor mode shows it, and clicked.
void openPanel(Main& m) {
    m.panelUi.BtN(ExpeFichier).SetVisible(true);
    click(m, ExpeFichier);
    // A failed QVERIFY returns from this helper alone; the calling case goes on and meets its own
    // checks.
    QVERIFY(m.panels.Frame6->Visible());
}

// Reads the key back from the results file through the program's own reader, so a case checks what
// was stored and not what a control shows.
QString stored(const Main& m, const QString& section, const QString& key) {
    return m.ini.LireIni(app::FichierResultats, section, key, Missing);
}

QString clubName(const Main& m, int club) {
    // Turns the club column of insertPoints_data() into the chooser's text: -1 gives an empty one,
    // 0 to 19 a real club, 20 a name that no club has.
    return club < 0     ? QString()
           : club >= 20 ? QStringLiteral("Nulle Part FC")
                        : m.saison.NomEQU[size_t(club)];
}

// {A}, {B}, {C} replaced by the names of the first three clubs.
QStringList named(const Main& m, QStringList entries) {
    // The list is taken by value, so the replacing works on a copy. "{A}: [2]" becomes the first
    // club's name followed by ": [2]", which keeps the data rows free of real names.
    for (QString& e : entries)
        for (int i = 0; i < 3; ++i)
            e.replace(QStringLiteral("{%1}").arg(QChar(u'A' + i)), m.saison.NomEQU[size_t(i)]);
    return entries;
}

QStringList items(const forms::ListBox& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
    return out;
}

// The points shown on the standings row of a club.
QString standingsPoints(Main& m, const QString& club) {
    // Rows are in ranking order, so the club is searched by name. If no row has it, the result is
    // a text that no points value equals, and the caller's comparison fails.
    for (int i = 0; i < 20; ++i)
        if (m.standingsUi.Tclass(i).Text() == club) return m.standingsPanel.TPTS(i).Text();
    return Missing;
}

// The match day the grid opens on at the clock's time.
QString currentMatchDay(TestProgram& p, const Main& m) {
    // Computes the expected day with the grid's own function and the test clock, so the cases need
    // no fixed number that would change with the calendar.
    return QString::number(entry::matchDayToShow(m.saison, platform::toDateValue(p.clock.now())));
}

QString fullResultsPath(const TestProgram& p) {
    // Absolute and with the system's separators, the form in which the clipboard and the shell
    // receive it.
    return QDir::toNativeSeparators(QFileInfo(p.resultsPath()).absoluteFilePath());
}

// Every byte form a secret could take in a file.
QList<QByteArray> formsOf(const QString& secret) {
    // UTF-8, Latin-1, the raw UTF-16 bytes as they lie in memory, two per unit, and
    // percent-encoded. A search for one form would miss a secret with an accent written in
    // another.
    return {secret.toUtf8(), secret.toLatin1(),
            QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2),
            QUrl::toPercentEncoding(secret)};
}

bool anyFileHolds(const QString& folder, const QString& secret) {
    // Goes through subfolders and hidden files too, so that temporary or settings files are
    // covered.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened is passed over and counts as not holding the secret.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray content = f.readAll();
        for (const QByteArray& form : formsOf(secret))
            if (content.contains(form)) return true;
    }
    return false;
}

// What Qt and the program log while a case runs.
QStringList* logged = nullptr;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    // Qt takes a plain function as message handler, with no room for a context, so the list is
    // reached through a global pointer. It is null except while a case collects messages.
    if (logged) logged->append(message);
}

}  // namespace

// The cases share one piece of state, the default locale, which cleanup() puts back after each of
// them; windows, files and dialogs belong to the TestProgram that each case builds.
class TstSendingWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void openingFillsThePanel();
    void closingShowsTheMatchDay();
    void sendingStopsWithoutCredentials_data();
    void sendingStopsWithoutCredentials();
    void fullSending_data();
    void fullSending();
    void passwordNeverInTheClear();
    void realShellShowsNoPassword_data();
    void realShellShowsNoPassword();
    void commandsWaitForTheSending();
    void windowClosedDuringTheSending_data();
    void windowClosedDuringTheSending();
    void newsBoxFollowsTyping();
    void insertPoints_data();
    void insertPoints();
    void bonusMalusList_data();
    void bonusMalusList();
    void backupCopies();
    void titleLabelToggles_data();
    void titleLabelToggles();
    void contributorModeCountsFifteenDays();
    void dreamTeam_data();
    void dreamTeam();
    void dreamTeamThenSendingButton();
    void resultsFileAndVersionBox();
};

void TstSendingWindow::initTestCase() {
    // Number and date texts depend on the default locale. Fixing it to French makes "2,7" a number
    // and gives French month names on any machine.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// insertPoints() switches to English for some rows. This runs after each row, even a failed one,
// so the next one starts in French again.
void TstSendingWindow::cleanup() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

void TstSendingWindow::openingFillsThePanel() {
    TestProgram p;
    // The literal is cut after each \xe9 because a hex escape takes as many hex digits as follow
    // it: joined to the next letter e, it would read as \xe9e and not as one byte.
    Main& m = start(p,
                    // The file's code page: "Journée reportée".
                    "[BonMal]\r\nA=2\r\nC=-1\r\n[CV]\r\nCV=1.1\r\n[Texte]\r\nTexte=Journ\xe9"
                    "e report\xe9"
                    "e\r\n");
    QVERIFY(m.standingsUi.Frame7->Visible());
    // Opens the panel twice: lists that were filled again without being cleared would show each
    // club or bonus double in the second round.
    for (int round = 0; round < 2; ++round) {
        openPanel(m);
        QVERIFY(!m.standingsUi.Frame7->Visible());
        QVERIFY(!m.standingsUi.Frame12->Visible());
        QCOMPARE(m.standingsUi.LinHor(0).Width(), 3645);
        QCOMPARE(m.standingsUi.LinHor(1).Width(), 3645);
        QVERIFY(m.panelUi.Frame5->Visible());
        QVERIFY(!m.entryUi.Label27(0).Visible() && !m.entryUi.Label27(1).Visible());
        // The key letters are club indexes counted from A, so A is club 0 and C is club 2. List7
        // writes the points bare, "[2]", unlike the signed form of List8.
        QCOMPARE(items(*m.panels.List7),
                 (QStringList{m.saison.NomEQU[0] + QStringLiteral(": [2]"),
                              m.saison.NomEQU[2] + QStringLiteral(": [-1]")}));
        // Each club once, however often the panel opens.
        QCOMPARE(m.panels.Combo1->ListCount(), 20);
        for (int i = 0; i < 20; ++i) QCOMPARE(m.panels.Combo1->List(i), m.saison.NomEQU[size_t(i)]);
        QCOMPARE(m.panels.Combo1->Text(), QString());
        // Leaves a text in the chooser, so that the second round shows that opening the panel
        // empties it.
        m.panels.Combo1->setEditText(m.saison.NomEQU[3]);
        // The news text without its accents, in the box and the banner.
        QCOMPARE(m.panels.Text1->Text(), QStringLiteral("Journee reportee"));
        QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Journee reportee"));
        QCOMPARE(m.panels.Text2->Text(), QStringLiteral("1.1"));
        QVERIFY(m.panels.Text2->Locked());
        // The file says 1.1, which goes to Text2, while this label shows 1.2: the two versions
        // come from different places.
        QCOMPARE(m.panels.Label16->Caption(), QStringLiteral("1.2"));
        click(m, Fermer);
    }
}

void TstSendingWindow::closingShowsTheMatchDay() {
    TestProgram p;
    Main& m = start(p);
    openPanel(m);
    // An old day left in the Tag, so that closing must replace it with the day that fits the
    // clock.
    m.entryUi.Label1->Tag = QStringLiteral("1");
    click(m, Fermer);
    QVERIFY(!m.panels.Frame6->Visible());
    QVERIFY(m.standingsUi.Frame7->Visible());
    QVERIFY(!m.panelUi.Frame5->Visible());
    QCOMPARE(m.entryUi.Label1->Tag, currentMatchDay(p, m));
}

void TstSendingWindow::sendingStopsWithoutCredentials_data() {
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("no pseudo") << QString() << QStringLiteral("VX24Q")
                               << QStringLiteral("Pseudo ??");
    // The pseudo is looked at first: with both missing, that message comes alone and the password
    // is not asked for.
    QTest::newRow("neither") << QString() << QString() << QStringLiteral("Pseudo ??");
    QTest::newRow("no password") << QStringLiteral("Zaza") << QString()
                                 << QStringLiteral("Mot De Passe ??");
}

void TstSendingWindow::sendingStopsWithoutCredentials() {
    QFETCH(QString, pseudo);
    QFETCH(QString, password);
    QFETCH(QString, message);
    TestProgram p;
    Main& m = start(p, "[CV]\r\nCV=1.1\r\n");
    openPanel(m);
    m.panels.Pseudo->SetText(pseudo);
    m.panelUi.MDP->SetText(password);
    m.panels.Text1->SetText(QStringLiteral("Été à Noël"));
    // A score typed but not validated. Sending validates the grid before it looks at the
    // credentials, so this score is saved even though the sending stops.
    m.entryPanel.R1(0).SetText(QStringLiteral("2"));
    m.entryPanel.R2(0).SetText(QStringLiteral("1"));
    // The match's key in [Resultats], read before the click because the grid may be filled again
    // afterwards.
    const QString key = m.entryPanel.Nm(0).Text();
    m.standingsPanel.Label10(1).SetVisible(true);  // the epilogue would hide it

    click(m, Envoyer);

    // The grid was validated and saved.
    QVERIFY(stored(m, QStringLiteral("Resultats"), key).contains(QStringLiteral("|2|1|")));
    // Lower-case accented letters lose their accent and the capital keeps it: the é, à and ë
    // become e, a and e while É stays.
    QCOMPARE(m.panels.Text1->Text(), QStringLiteral("Éte a Noel"));
    QCOMPARE(p.dialogs.shown.size(), 1);
    QCOMPARE(p.dialogs.shown[0].prompt, message);
    QCOMPARE(p.dialogs.shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(p.dialogs.shown[0].icon, MsgIcon::None);
    QCOMPARE(p.dialogs.shown[0].title, QString());
    // Nothing of the sending itself.
    for (const char* section : {"Pseudo", "Texte"})
        QCOMPARE(stored(m, QString::fromLatin1(section), QString::fromLatin1(section)), Missing);
    // The stored version, the clipboard and the shell are untouched: the stop comes before any of
    // them is used.
    QCOMPARE(stored(m, QStringLiteral("CV"), QStringLiteral("CV")), QStringLiteral("1.1"));
    QCOMPARE(p.clipboard.text, QString());
    QVERIFY(p.shell.opened.isEmpty());
    QVERIFY(m.panels.Frame6->Visible());
    QVERIFY(m.standingsPanel.Label10(1).Visible());
}

// The second and third rows use characters that have a meaning in an address, such as the blank,
// &, =, +, # and %. They must reach the server as part of the values and neither cut the address
// nor add a field.
void TstSendingWindow::fullSending_data() {
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("Zaza") << QStringLiteral("VX24Q");
    QTest::newRow("blank and &") << QStringLiteral("Jean Luc & Co") << QStringLiteral("p&ss mdp=é");
    QTest::newRow("plus and hash") << QStringLiteral("a+b#c") << QStringLiteral("%20?x");
}

void TstSendingWindow::fullSending() {
    QFETCH(QString, pseudo);
    QFETCH(QString, password);
    TestProgram p;
    p.clock.set(QDateTime(QDate(2023, 10, 1), QTime(21, 5)));
    Main& m = start(p, "[CV]\r\nCV=1.2\r\n");
    openPanel(m);
    m.panels.Pseudo->SetText(pseudo);
    m.panelUi.MDP->SetText(password);
    m.panels.Text1->SetText(QStringLiteral("Résultats à jour"));
    // Text2 is locked until it is double-clicked, as for a user who wants to change the version.
    QTest::mouseDClick(m.panels.Text2, Qt::LeftButton);
    m.panels.Text2->SetText(QStringLiteral("1.3"));

    click(m, Envoyer);

    QVERIFY(p.dialogs.shown.isEmpty());
    // The stamp is the test clock's day, short month name and time; the month's spelling comes
    // from the French locale set in initTestCase().
    QCOMPARE(stored(m, QStringLiteral("Maj"), QStringLiteral("Maj")),
             QStringLiteral("01 oct. 21:05"));
    QCOMPARE(stored(m, QStringLiteral("Pseudo"), QStringLiteral("Pseudo")), pseudo);
    QCOMPARE(stored(m, QStringLiteral("Texte"), QStringLiteral("Texte")),
             QStringLiteral("Resultats a jour"));
    // The version typed in the panel replaces the 1.2 that the file started with.
    QCOMPARE(stored(m, QStringLiteral("CV"), QStringLiteral("CV")), QStringLiteral("1.3"));
    // Followers of version 1.2 are offered the newer one.
    QVERIFY(panel::isNewerVersion(stored(m, QStringLiteral("CV"), QStringLiteral("CV"))));

    QCOMPARE(p.clipboard.text, fullResultsPath(p));
    QCOMPARE(p.shell.opened.size(), 1);
    // Strict mode refuses a wrongly encoded address, where the default mode would mend it and hide
    // the mistake.
    const QUrl url(p.shell.opened[0], QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    // The address is compared without its query, which is then checked field by field on the
    // decoded values.
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(),
             m.config.UrlServeur + QStringLiteral("Vexlo2024/EXPEQ2.php"));
    const auto query = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // An & left unencoded inside a value would split it and make a third item here.
    QCOMPARE(query.size(), 2);
    QCOMPARE(query[0], qMakePair(QStringLiteral("pseudo"), pseudo));
    QCOMPARE(query[1], qMakePair(QStringLiteral("mdp"), password));

    QVERIFY(!m.panels.Frame6->Visible());
    // After a completed sending the button that opens the panel is hidden as well; after one that
    // stopped for missing credentials the panel stays open.
    QVERIFY(!m.panelUi.BtN(ExpeFichier).Visible());
    QVERIFY(m.standingsUi.Frame7->Visible());
    QCOMPARE(m.entryUi.Label1->Tag, currentMatchDay(p, m));
}

void TstSendingWindow::passwordNeverInTheClear() {
    const QString password = QStringLiteral("Sécret-42");
    QStringList messages;
    logged = &messages;
    // From here messages go to the list. The previous handler is kept so that it can be put back
    // before the messages are examined.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    {
        // The program lives in an inner block, so what it logs while it is being destroyed is
        // collected too.
        TestProgram p;
        Main& m = start(p);
        openPanel(m);
        m.panels.Pseudo->SetText(QStringLiteral("Zaza"));
        m.panelUi.MDP->SetText(password);
        click(m, Envoyer);
        // Only the page's address carries it, the server reading it there.
        QCOMPARE(p.shell.opened.size(), 1);
        // The clipboard is meant to hold the path of the results file and nothing of the
        // credentials.
        QVERIFY(!p.clipboard.text.contains(password));
        QVERIFY(!anyFileHolds(p.folder(), password));

        // Saved at the end of the run, encrypted, and read back at the next start.
        p.close();
        // Searched after the close, since that is when the settings are written.
        QVERIFY(!anyFileHolds(p.settingsFolder(), password));
        // A second reader on the same store: finding the password again shows that it was saved in
        // a form that can be turned back, and not simply left out.
        app::Settings settings(p.store(), QStringLiteral("championnat"));
        QCOMPARE(settings.password(), password);
        QCOMPARE(settings.pseudo(), QStringLiteral("Zaza"));
    }
    qInstallMessageHandler(previous);
    logged = nullptr;
    for (const QString& message : messages)
        for (const QByteArray& form : formsOf(password))
            QVERIFY2(!message.toUtf8().contains(form), qPrintable(message));
}

void TstSendingWindow::realShellShowsNoPassword_data() {
    QTest::addColumn<bool>("opener");
    QTest::newRow("no opener on the path") << false;
    // As xdg-open does when no browser answers.
    QTest::newRow("an opener that repeats the address") << true;
}

// The sending in a program of its own, with the real desktop shell: the
// password shows in nothing it prints, and the opener gets the address as
// built, its values still encoded.
void TstSendingWindow::realShellShowsNoPassword() {
    QFETCH(bool, opener);
    const QString server = QStringLiteral("http://127.0.0.1:1/");
    const QString pseudo = QStringLiteral("Jean Luc & Co");
    // Its head shows as it is in every form of the address, the rest only
    // encoded, or decoded by a fault.
    const QByteArray head = "Vx24Secret";
    const QString password = QString::fromLatin1(head) + QStringLiteral("&mdp=é%");
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("opened.txt"));
    if (opener) {
        const QString script = bin.filePath(QStringLiteral("xdg-open"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes its argument to the file named by OPENED, with printf and no line end
        // so that the record equals the address exactly. It then repeats the address on its error
        // output and ends with 3, as an opener that failed.
        f.write(
            "#!/bin/sh\nprintf '%s' \"$1\" > \"$OPENED\"\n"
            "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
        f.close();
        // Without the execute right the script would be skipped when the path is searched, and the
        // row would test the same thing as the first one.
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The path holds the temporary folder alone, or nothing, so the machine's own opener can never
    // be started. The script still runs there: its shell is named by full path and it uses printf
    // and echo, which the shell provides itself.
    env.insert(QStringLiteral("PATH"), opener ? bin.path() : QString());
    env.insert(QStringLiteral("OPENED"), record);
    child.setProcessEnvironment(env);
    // Joins the error output to the normal one; Qt's warnings and the script's message go to the
    // former and would otherwise escape the search.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // SEND_CHILD must be defined by the build as a string literal, the path of the helper program
    // that does the sending.
    child.start(QStringLiteral(SEND_CHILD), {server, pseudo, password});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QByteArray output = child.readAll();
    // The bare head is searched too: it has no character that needs encoding, so it would show in
    // an address printed in any form.
    const QList<QByteArray> forms = formsOf(password) << head;
    for (const QByteArray& form : forms) QVERIFY2(!output.contains(form), output.constData());
    if (!opener) return;
    // The opener runs on its own: its record comes when it comes.
    const auto recorded = [&record] {
        // A record that is not there yet reads as an empty text, which differs from the address
        // and keeps the retry going.
        QFile f(record);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // Retries until the record matches or the time limit passes. The expected text is the address
    // as built, so an opener given a decoded one would fail here.
    QTRY_COMPARE(recorded(), panel::sendingAddress(server, app::TitreSaison, pseudo, password));
}

void TstSendingWindow::commandsWaitForTheSending() {
    TestProgram p;
    Main& m = start(p);
    openPanel(m);
    m.panels.Pseudo->SetText(QStringLiteral("Zaza"));
    m.panelUi.MDP->SetText(QStringLiteral("VX24Q"));
    m.panels.Combo1->setEditText(m.saison.NomEQU[0]);
    m.panels.Text3(1).SetText(QStringLiteral("5"));
    // "Insérer" clicked while the sending waits after giving the clipboard the path.
    bool clicked = false;
    QTimer later;
    later.setInterval(0);
    QObject::connect(&later, &QTimer::timeout, &m, [&] {
        // Does nothing until the clipboard has the path, a sign that the sending has got that far
        // and is letting events run.
        if (p.clipboard.text.isEmpty()) return;
        // Stopped first, so that events run by the click cannot start a second one.
        later.stop();
        clicked = true;
        click(m, Inserer);
    });
    later.start();
    click(m, Envoyer);
    QVERIFY(clicked);
    // The sending goes on to its end and opens the page once, while the refused insertion writes
    // nothing.
    QCOMPARE(p.shell.opened.size(), 1);
    QCOMPARE(stored(m, QStringLiteral("BonMal"), QStringLiteral("A")), Missing);

    // The same entry once more with no sending under way: it is stored now, so the earlier refusal
    // was due to the sending and not to the values.
    openPanel(m);
    m.panels.Combo1->setEditText(m.saison.NomEQU[0]);
    m.panels.Text3(1).SetText(QStringLiteral("5"));
    click(m, Inserer);
    QCOMPARE(stored(m, QStringLiteral("BonMal"), QStringLiteral("A")), QStringLiteral("5"));
}

// Two moments for the close: the first turn of the event loop, during the validation, or the wait
// after the clipboard got the path.
void TstSendingWindow::windowClosedDuringTheSending_data() {
    QTest::addColumn<bool>("afterClipboard");
    QTest::newRow("during the validation") << false;
    QTest::newRow("after the clipboard") << true;
}

void TstSendingWindow::windowClosedDuringTheSending() {
    QFETCH(bool, afterClipboard);
    TestProgram p;
    Main& m = start(p);
    openPanel(m);
    m.panels.Pseudo->SetText(QStringLiteral("Zaza"));
    m.panelUi.MDP->SetText(QStringLiteral("VX24Q"));
    QTimer later;
    later.setInterval(0);
    QObject::connect(&later, &QTimer::timeout, &m, [&] {
        if (afterClipboard && p.clipboard.text.isEmpty()) return;
        later.stop();
        m.close();
    });
    later.start();
    // Comes back when the interrupted sending has given up; the checks below then look at how far
    // it went.
    click(m, Envoyer);
    QVERIFY(m.RunOver());
    // What the closed window was still to do is not done.
    QVERIFY(p.shell.opened.isEmpty());
    QCOMPARE(p.clipboard.text.isEmpty(), !afterClipboard);
    // The pseudo is stored before the clipboard is filled, and the shell comes last. A close
    // during the validation therefore leaves no pseudo in the file, and one after the clipboard
    // finds it already there.
    QCOMPARE(stored(m, QStringLiteral("Pseudo"), QStringLiteral("Pseudo")),
             afterClipboard ? QStringLiteral("Zaza") : Missing);
}

void TstSendingWindow::newsBoxFollowsTyping() {
    TestProgram p;
    Main& m = start(p);
    openPanel(m);
    forms::TextBox& box = *m.panels.Text1;
    // Gives the box the focus that the typed keys need.
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClicks(&box, QStringLiteral("Mtch"));
    QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Mtch"));

    // A letter kept as typed: the caret stays after it.
    box.setCursorPosition(1);
    // Inserted at position 1, the letter makes "Mtch" into "Match" and the caret lands at 2, right
    // after it.
    box.insert(QStringLiteral("a"));
    QCOMPARE(box.Text(), QStringLiteral("Match"));
    QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Match"));
    QCOMPARE(box.cursorPosition(), 2);

    // A replaced letter: the caret goes to the end.
    box.setCursorPosition(2);
    // "Ma" + "é" + "tch" has to be rewritten as "Maetch". Replacing the whole text moves the caret
    // to its end, 6, where the next insertion then goes.
    box.insert(QStringLiteral("é"));
    QCOMPARE(box.Text(), QStringLiteral("Maetch"));
    QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Maetch"));
    QCOMPARE(box.cursorPosition(), 6);
    box.insert(QStringLiteral(" à Ôlan"));
    QCOMPARE(box.Text(), QStringLiteral("Maetch a Ôlan"));
    QCOMPARE(m.panels.Label14->Caption(), box.Text());
}

// Each row gives what is typed and the four effects expected: the points box, the key, its value
// and the list. Clubs at zero are left out of the list, and the file starts with B at 4.
void TstSendingWindow::insertPoints_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("club");  // -1: empty chooser; 20: no club's name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // the points box afterwards
    QTest::addColumn<QString>("letter");  // key written, "" for none
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("list");  // List7; {B} holds 4 from the file
    const QString fr = QStringLiteral("fr_FR");
    const QString en = QStringLiteral("en_US");
    // clang-format off
    QTest::newRow("2,7") << fr << 0 << "2,7" << "2" << "A" << "2" << QStringList{"{A}: [2]", "{B}: [4]"};
    // Points are taken down to the whole number below, not cut towards zero: -1,5 gives -2, as 2,7
    // gives 2.
    QTest::newRow("-1,5") << fr << 0 << "-1,5" << "-2" << "A" << "-2" << QStringList{"{A}: [-2]", "{B}: [4]"};
    QTest::newRow("+3") << fr << 2 << "+3" << "3" << "C" << "3" << QStringList{"{B}: [4]", "{C}: [3]"};
    // A box that holds no number stores 0 and is left as typed. The 4 points of B are replaced by
    // 0, so its line goes and the list is empty.
    QTest::newRow("empty box") << fr << 1 << "" << "" << "B" << "0" << QStringList{};
    QTest::newRow("letters") << fr << 1 << "beaucoup" << "beaucoup" << "B" << "0" << QStringList{};
    // Without a club nothing is written; B keeps its 4 points.
    QTest::newRow("empty chooser") << fr << -1 << "5" << "5" << "" << "" << QStringList{"{B}: [4]"};
    // A name found nowhere ends at index 20, hence the key U, the 21st letter. The value is stored
    // but no line of the list shows it.
    QTest::newRow("no club's name") << fr << 20 << "5" << "5" << "U" << "5" << QStringList{"{B}: [4]"};
    // The user's locale decides what reads as a number.
    QTest::newRow("2.7 in English") << en << 0 << "2.7" << "2" << "A" << "2" << QStringList{"{A}: [2]", "{B}: [4]"};
    // In English the comma is no decimal mark, so the box is not rewritten, yet the value stored
    // is still 2.
    QTest::newRow("2,7 in English") << en << 0 << "2,7" << "2,7" << "A" << "2" << QStringList{"{A}: [2]", "{B}: [4]"};
    // clang-format on
}

void TstSendingWindow::insertPoints() {
    QFETCH(QString, locale);
    QFETCH(int, club);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, letter);
    QFETCH(QString, written);
    QFETCH(QStringList, list);
    // Set before the program starts; cleanup() restores French afterwards.
    QLocale::setDefault(QLocale(locale));
    TestProgram p;
    Main& m = start(p, "[BonMal]\r\nB=4\r\n");
    openPanel(m);
    m.panels.Combo1->setEditText(clubName(m, club));
    m.panels.Text3(1).SetText(typed);
    // An old title that must be gone afterwards, which shows that the standings were computed
    // again.
    m.standingsPanel.Label12->SetCaption(QStringLiteral("ancien titre"));

    click(m, Inserer);

    QCOMPARE(m.panels.Text3(1).Text(), shown);
    // One key at most may change. The others must be as at the start: B at 4, the rest absent. An
    // empty letter matches none of them, so nothing may have been written.
    for (const char* key : {"A", "B", "C", "U"}) {
        const QString k = QString::fromLatin1(key);
        const QString expected = k == letter ? written : k == u'B' ? QStringLiteral("4") : Missing;
        QCOMPARE(stored(m, QStringLiteral("BonMal"), k), expected);
    }
    QCOMPARE(items(*m.panels.List7), named(m, list));
    // The standings recomputed with the new points (no match played yet).
    QCOMPARE(m.standingsPanel.Label12->Caption(), QString());
    for (int i = 0; i < 3; ++i) {
        const float points = m.BonMalEquipe[size_t(i)];
        // With no match played the points shown are the bonus or malus alone, so they must equal
        // the values held in memory.
        QCOMPARE(standingsPoints(m, m.saison.NomEQU[size_t(i)]), QString::number(points));
    }
    if (club >= 0 && club < 20) QCOMPARE(m.BonMalEquipe[size_t(club)], float(written.toDouble()));
}

// List8 shows a sign and inner blanks, "[ +2 ]", and leaves out a club whose stored value is 0, as
// D here.
void TstSendingWindow::bonusMalusList_data() {
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("points") << QByteArray("[BonMal]\r\nA=2\r\nC=-1\r\nD=0\r\n")
                            << QStringList{"{A}: [ +2 ]", "{C}: [ -1 ]"};
    QTest::newRow("no points") << QByteArray("[BonMal]\r\nA=0\r\n") << QStringList{};
}

void TstSendingWindow::bonusMalusList() {
    QFETCH(QByteArray, results);
    QFETCH(QStringList, list);
    TestProgram p;
    Main& m = start(p, results);
    m.standingsUi.Frame8->SetVisible(true);  // the rankings menu holds the button
    QVERIFY(!m.panels.List8->Visible());

    click(m, BonusMalus);
    QVERIFY(m.panels.List8->Visible());
    // The list has the clubs with points and nothing else; with none it opens empty, without a
    // message line.
    QCOMPARE(items(*m.panels.List8), named(m, list));

    // The second click hides it and stops: the match-day buttons stay.
    m.standingsPanel.Label10(1).SetVisible(true);
    click(m, BonusMalus);
    QVERIFY(!m.panels.List8->Visible());
    QVERIFY(m.standingsPanel.Label10(1).Visible());

    // A click on the list hides it.
    click(m, BonusMalus);
    QVERIFY(m.panels.List8->Visible());
    // An empty list has no item to click, so the last step is for the row with points.
    if (list.isEmpty()) return;
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport at the
    // rectangle's centre.
    const QRect first = m.panels.List8->visualItemRect(m.panels.List8->item(0));
    QTest::mouseClick(m.panels.List8->viewport(), Qt::LeftButton, {}, first.center());
    QVERIFY(!m.panels.List8->Visible());
}

void TstSendingWindow::backupCopies() {
    TestProgram p;
    Main& m = start(p, "[Maj]\r\nMaj=matin\r\n");
    // The name ends with the clock's day, month and two-digit year, which makes one copy per day.
    const QString today = QStringLiteral("ResultatsQ22024-011023.ini");
    openPanel(m);
    click(m, Sauvegarde);
    QCOMPARE(p.readFile(today), QByteArray("[Maj]\r\nMaj=matin\r\n"));

    p.writeResults("[Maj]\r\nMaj=soir\r\n");
    click(m, Sauvegarde);
    // A second backup on the same day replaces the first: the copy now holds the evening's
    // content.
    QCOMPARE(p.readFile(today), QByteArray("[Maj]\r\nMaj=soir\r\n"));

    p.clock.set(QDateTime(QDate(2023, 10, 2), QTime(8, 0)));
    p.writeResults("[Maj]\r\nMaj=lendemain\r\n");
    click(m, Sauvegarde);
    // The next day's backup goes to a file of its own and the copy of the day before is unchanged.
    QCOMPARE(p.readFile(today), QByteArray("[Maj]\r\nMaj=soir\r\n"));
    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024-021023.ini")),
             QByteArray("[Maj]\r\nMaj=lendemain\r\n"));

    // Without a results file: nothing made, nothing said, the day's copy kept.
    QVERIFY(QFile::remove(p.resultsPath()));
    click(m, Sauvegarde);
    QVERIFY(!QFile::exists(p.resultsPath()));
    // The missing file must not empty or remove the copy that was already made that day.
    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024-021023.ini")),
             QByteArray("[Maj]\r\nMaj=lendemain\r\n"));
    QVERIFY(p.dialogs.shown.isEmpty());
    QVERIFY(m.panels.Frame6->Visible());
}

// The second column lists the button's state after each click. With the code each click turns it
// round; with anything else it stays hidden, as the comparison is exact in case and length.
void TstSendingWindow::titleLabelToggles_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<bool>>("shown");  // after each click
    QTest::newRow("the code") << QStringLiteral("VX24Q") << QList<bool>{true, false, true};
    QTest::newRow("case counts") << QStringLiteral("vx24q") << QList<bool>{false, false};
    QTest::newRow("another") << QStringLiteral("VX24") << QList<bool>{false, false};
    QTest::newRow("empty") << QString() << QList<bool>{false};
}

void TstSendingWindow::titleLabelToggles() {
    QFETCH(QString, password);
    QFETCH(QList<bool>, shown);
    TestProgram p;
    Main& m = start(p);
    const QString startTag = m.panelUi.Label21->Tag;
    m.panelUi.MDP->SetText(password);
    for (bool expected : shown) {
        QTest::mouseClick(m.appUi.Label8, Qt::LeftButton);
        QCOMPARE(m.panelUi.BtN(ExpeFichier).Visible(), expected);
        // Showing the button also moves the reference date in the Tag to 15 days before the clock.
        // Date values count in days, so subtracting 15 is enough.
        if (expected)
            QCOMPARE(m.panelUi.Label21->Tag,
                     platform::dateText(platform::toDateValue(p.clock.now()) - 15));
    }
    // A refused click must leave the reference date alone, or the next validation would compare
    // the file with a wrong one.
    if (!shown.contains(true)) QCOMPARE(m.panelUi.Label21->Tag, startTag);
    // Shown by the validation with the code: any other password hides it.
    m.panelUi.BtN(ExpeFichier).SetVisible(true);
    QTest::mouseClick(m.appUi.Label8, Qt::LeftButton);
    // With the code this is the ordinary turn from shown to hidden; with another password the
    // click hides the button although it could not have shown it.
    QVERIFY(!m.panelUi.BtN(ExpeFichier).Visible());
}

void TstSendingWindow::contributorModeCountsFifteenDays() {
    TestProgram p;
    p.writeResults("[Maj]\r\nMaj=ancien\r\n");
    // Written ten days before the run.
    {
        QFile f(p.resultsPath());
        // The file must be open for its time to be set; read and write mode keeps its content.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(p.clock.now().addDays(-10), QFileDevice::FileModificationTime));
    }
    // Started after the file's time is set, so the program meets a file older than its own start.
    Main& m = start(p);
    m.panelUi.MDP->SetText(QStringLiteral("VX24Q"));
    click(m, 1);  // "Valider": not written during this run
    QVERIFY(!m.panelUi.BtN(ExpeFichier).Visible());

    QTest::mouseClick(m.appUi.Label8, Qt::LeftButton);
    QVERIFY(m.panelUi.BtN(ExpeFichier).Visible());
    {
        QFile f(p.resultsPath());
        // Set back again after the first validation, so that the second one also meets a file ten
        // days old.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(p.clock.now().addDays(-10), QFileDevice::FileModificationTime));
    }
    click(m, 1);  // within the 15 days: it stays
    // Ten days is older than the start of the run but within the 15 days that the click on Label8
    // allowed, so the same file now keeps the button shown.
    QVERIFY(m.panelUi.BtN(ExpeFichier).Visible());
}

// The answer must equal the code exactly, in case and without an added blank. A code in the
// configuration replaces the default, which is then refused; cancelling comes back as an empty
// answer.
void TstSendingWindow::dreamTeam_data() {
    QTest::addColumn<QString>("code");  // in championnat.ini, "" for the default
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the code") << QString() << QStringLiteral("VX24Q") << true;
    QTest::newRow("wrong") << QString() << QStringLiteral("VX24R") << false;
    QTest::newRow("case counts") << QString() << QStringLiteral("vx24q") << false;
    QTest::newRow("a blank more") << QString() << QStringLiteral("VX24Q ") << false;
    QTest::newRow("cancelled") << QString() << QString() << false;
    QTest::newRow("the configured code")
        << QStringLiteral("AB12Z") << QStringLiteral("AB12Z") << true;
    QTest::newRow("default no longer")
        << QStringLiteral("AB12Z") << QStringLiteral("VX24Q") << false;
}

void TstSendingWindow::dreamTeam() {
    QFETCH(QString, code);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    TestProgram p;
    if (!code.isEmpty())
        p.writeFile(QStringLiteral("championnat.ini"),
                    TestProgram::serverOnly() +
                        "[Contributeurs]\r\nCodeAcces=" + code.toLatin1() + "\r\n");
    Main& m = start(p);
    // A former password, to show that a refused answer leaves the field as it was.
    m.panelUi.MDP->SetText(QStringLiteral("ancien"));
    m.panels.FraCon->SetVisible(true);  // the configuration panel holds the button
    bool panelOpenWhileAsked = false;
    // Runs while the question is on screen and records that the panel is still open then. It
    // closes afterwards, whether the answer is accepted or not.
    p.dialogs.whileShown = [&] { panelOpenWhileAsked = m.panels.FraCon->Visible(); };
    // Queued before the click, because the click does not return until the question has been
    // answered.
    p.dialogs.inputs.push_back(answer);

    click(m, DreamTeam);

    QCOMPARE(p.dialogs.prompts, QStringList{QStringLiteral("Mot de passe")});
    // The answer must be hidden as it is typed, since it is a password.
    QCOMPARE(p.dialogs.echoes, QList<platform::InputEcho>{platform::InputEcho::Masked});
    QVERIFY(panelOpenWhileAsked);
    QVERIFY(!m.panels.FraCon->Visible());
    QCOMPARE(m.panelUi.MDP->Text(), accepted ? answer : QStringLiteral("ancien"));
}

void TstSendingWindow::dreamTeamThenSendingButton() {
    TestProgram p;
    Main& m = start(p);
    m.panels.FraCon->SetVisible(true);
    p.dialogs.inputs.push_back(QStringLiteral("VX24Q"));
    click(m, DreamTeam);
    // An accepted code just fills the password field. The sending button needs the click on Label8
    // that follows, which reads that field.
    QVERIFY(!m.panelUi.BtN(ExpeFichier).Visible());
    QTest::mouseClick(m.appUi.Label8, Qt::LeftButton);
    QVERIFY(m.panelUi.BtN(ExpeFichier).Visible());
    click(m, ExpeFichier);
    QVERIFY(m.panels.Frame6->Visible());
    QCOMPARE(m.panelUi.MDP->Text(), QStringLiteral("VX24Q"));
}

void TstSendingWindow::resultsFileAndVersionBox() {
    TestProgram p;
    Main& m = start(p, "[CV]\r\nCV=1.1\r\n");
    openPanel(m);
    QTest::mouseClick(m.panelUi.Label21, Qt::LeftButton);
    // The shell gets the results file itself, by its full path.
    QCOMPARE(p.shell.opened, QStringList{fullResultsPath(p)});

    // Editable from its first double-click to the end of the run.
    QVERIFY(m.panels.Text2->Locked());
    QTest::mouseDClick(m.panels.Text2, Qt::LeftButton);
    QVERIFY(!m.panels.Text2->Locked());
    m.panels.Text2->SetText(QStringLiteral("9.9"));
    click(m, Fermer);
    openPanel(m);
    QVERIFY(!m.panels.Text2->Locked());
    // The 9.9 was typed but not sent, so opening the panel reads the file's 1.1 again. The
    // unlocking, by contrast, lasts.
    QCOMPARE(m.panels.Text2->Text(), QStringLiteral("1.1"));
}

// The generated file included below has to come after the class, as Q_OBJECT is used in this .cpp.
QTEST_MAIN(TstSendingWindow)
#include "tst_sending_window.moc"
