// What a new user meets with the season data file the program ships with:
// every month of the season can be opened from the calendar, and every club's
// name fits each box that shows it.

#include <QtTest>
#include <set>

#include "entry/EntryPanel.h"
#include "platform/Dates.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

namespace {

using testing::TestProgram;

// The width a line edit gives its text: inside its frame and its margins.
int textWidth(const forms::TextBox& box) {
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = box.rect();
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect r = box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box);
    const QMargins margins = box.textMargins();
    constexpr int horizontalMargin = 2;  // QLineEdit's own, on each side
    return r.width() - margins.left() - margins.right() - 2 * horizontalMargin;
}

int advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

class TstShippedSeason : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyMonthHasItsButton();
    void namesFitTheirBoxes_data();
    void namesFitTheirBoxes();
};

void TstShippedSeason::everyMonthHasItsButton() {
    TestProgram p;
    p.clock.set(QDateTime(QDate(2023, 7, 1), QTime(12, 0)));
    Main& m = p.start();
    std::set<QString> captions;
    std::set<std::pair<int, int>> months;
    for (int k = 0; k <= 10; ++k) {
        captions.insert(m.entryPanel.LabMois(k).Caption());
        platform::DateValue tag = 0;
        QVERIFY2(platform::toDate(m.entryPanel.LabMois(k).Tag, tag),
                 qPrintable(m.entryPanel.LabMois(k).Tag));
        const QDate d = platform::fromDateValue(tag).date();
        months.insert({d.year(), d.month()});
    }
    QCOMPARE(int(captions.size()), 11);
    std::map<std::pair<int, int>, int> daysInMonth;
    for (int j = 1; j <= 38; ++j) {
        const QDate d = platform::fromDateValue(m.saison.DateJOU[size_t(j)]).date();
        QVERIFY2(months.count({d.year(), d.month()}), qPrintable(QString::number(j)));
        ++daysInMonth[{d.year(), d.month()}];
    }
    // The calendar lists six match days of a month at most.
    for (const auto& [month, n] : daysInMonth) QVERIFY(n <= 6);
}

void TstShippedSeason::namesFitTheirBoxes_data() {
    QTest::addColumn<int>("club");
    for (int i = 0; i < 20; ++i) QTest::newRow(qPrintable(QString::number(i))) << i;
}

void TstShippedSeason::namesFitTheirBoxes() {
    QFETCH(int, club);
    TestProgram p;
    Main& m = p.start();
    const QString name = m.saison.NomEQU[size_t(club)];
    QVERIFY(!name.isEmpty());

    const forms::TextBox& row = m.standingsUi.Tclass(0);
    QVERIFY2(advance(row.font(), name) <= textWidth(row), qPrintable(name));

    // The entry grid shows a name in bold once its score is typed.
    for (const forms::TextBox* box : {&m.entryUi.T1(0), &m.entryUi.T2(0)}) {
        QFont bold = box->font();
        bold.setBold(true);
        QVERIFY2(advance(bold, name) <= textWidth(*box), qPrintable(name));
    }
    // The summary box and the leader box show it on a line of its own.
    for (const forms::Label* label : {&m.clubsUi.Label11(5), m.standingsUi.Label9})
        QVERIFY2(advance(label->font(), name) <= label->contentsRect().width(), qPrintable(name));
}

QTEST_MAIN(TstShippedSeason)
#include "tst_shipped_season.moc"
