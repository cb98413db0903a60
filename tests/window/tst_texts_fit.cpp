// Texts of fixed form fit their boxes with the font that stands in for the
// design's "MS Sans Serif": none wraps past its box or is cut.
#include <QtTest>

#include "clubs/ClubsPanel.h"
#include "entry/EntryPanel.h"
#include "state/ClubsControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// Why text does not fit label, or nothing when it does: on one line, or
// within the label's height when the label wraps its words.
QString misfit(const forms::Label& label, const QString& text) {
    const QFontMetrics fm(label.font());
    const QRect box = label.contentsRect();
    if (!label.wordWrap()) {
        const int w = fm.horizontalAdvance(text);
        return w <= box.width() ? QString()
                                : QStringLiteral("%1 px wide in %2").arg(w).arg(box.width());
    }
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > box.width())
            return QStringLiteral("\"%1\" wider than the box").arg(word);
    const int h =
        fm.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    return h <= box.height() ? QString()
                             : QStringLiteral("%1 px high in %2").arg(h).arg(box.height());
}

}  // namespace

class TstTextsFit : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void windowCaptions();
    void laterTexts_data();
    void laterTexts();
};

void TstTextsFit::windowCaptions() {
    // Every caption the window shows once started: buttons, heads, months,
    // the entry grid's info lines, the summary box.
    TestProgram p;
    p.writeResults("[Resultats]\r\n0101=C|1||2|0|||T\r\n");
    Main& m = p.start();
    QStringList misfits;
    int measured = 0;
    for (const forms::Label* l : m.findChildren<forms::Label*>()) {
        if (l->Caption().isEmpty() || !l->isVisibleTo(&m) || l->Top() < 0) continue;
        ++measured;
        const QString why = misfit(*l, l->Caption());
        if (!why.isEmpty()) misfits << l->Caption() + QStringLiteral(": ") + why;
    }
    QVERIFY(measured > 80);  // the forty buttons, the months, the heads, the grid
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

void TstTextsFit::laterTexts_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("return date") << "InfoM"
                                 << "Retour le: 28 08 23";
    QTest::newRow("first leg") << "InfoM"
                               << "(12-12)";
    const char* const months[] = {"Janvier",   "Février", "Mars",     "Avril",
                                  "Mai",       "Juin",    "Juillet",  "Août",
                                  "Septembre", "Octobre", "Novembre", "Décembre"};
    for (const char* month : months)
        QTest::newRow(month) << "LabMois" << QString::fromUtf8(month) + QStringLiteral(" 2023");
    QTest::newRow("status line")
        << "Label28"
        << "1,5 Matches en avance pour: SP Cléronde, RC Dunmarais, "
           "US Roquefaure. 1 Match en retard pour : AS Corvelle, FC Brémont.";
    QTest::newRow("summary, wins") << "Label11"
                                   << "Matches Gagnés: 38 (Dom:19) (Ext:19)";
    QTest::newRow("summary, losses") << "Label11"
                                     << "Matches Perdus: 38 (Dom:19) (Ext:19)";
}

void TstTextsFit::laterTexts() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    TestProgram p;
    Main& m = p.start();
    const forms::Label* label = box == u"InfoM"     ? &m.entryPanel.InfoM(0)
                                : box == u"LabMois" ? &m.entryPanel.LabMois(0)
                                : box == u"Label28" ? m.standingsUi.Label28
                                                    : nullptr;
    if (box == u"Label11") {
        // Sized to its text: it must stay inside the summary box.
        m.clubsUi.Label11(2).SetCaption(text);
        QVERIFY(m.clubsUi.Label11(2).Left() + m.clubsUi.Label11(2).Width() <=
                m.clubsPanel.Frame3->Width());
        return;
    }
    QVERIFY(label);
    const QString why = misfit(*label, text);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TstTextsFit)
#include "tst_texts_fit.moc"
