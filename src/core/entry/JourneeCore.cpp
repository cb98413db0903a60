/*
 * Makes the entry grid's texts about dates and scores: the match day's title with its countdown
 * and colour, the return date and the first leg's score. The functions keep no state, and the
 * current time is passed in.
 */
#include "entry/JourneeCore.h"

#include <cmath>

#include "app/Constants.h"
#include "platform/Numbers.h"

namespace entry {

DayTitle dayTitle(const app::Season& season, int J, platform::DateValue now) {
    // J is used as an index without a check, so it must be a day that DateJOU holds.
    const platform::DateValue d = season.DateJOU[size_t(J)];
    DayTitle title;
    // A past day keeps an empty suffix.
    QString suffix;
    if (d - now > 0) {
        // Half days round to the even number: 1.5 gives "Dans 2 jours", 2.5 also gives 2.
        const long long n = platform::roundHalfEven(d - now);
        suffix = QStringLiteral(" Dans ") + QString::number(n) + QStringLiteral(" jour") +
                 (n > 1 ? QStringLiteral("s") : QString());
        title.colour = colours::FutureDate;
    }
    // True from the day's start until just under 24 hours later. It cannot follow the branch
    // above, where now - d is negative and its floor is at most -1.
    if (std::floor(now - d) == 0) {
        suffix = QStringLiteral(" Aujourd'hui !");
        title.colour = colours::TodayDate;
    }
    title.caption = QStringLiteral("Journée N°") + QString::number(J) + QStringLiteral(": ") +
                    app::MajusculeMots(platform::formatDate(d, QStringLiteral("dddd DD Mmmm"))) +
                    QStringLiteral(". ") + suffix;
    return title;
}

QString returnDateText(const app::Season& season, const QString& reverse) {
    const long long day = platform::roundHalfEven(platform::val(reverse.left(2)));
    const platform::DateValue date =
        day >= 0 && day <= app::MatchDayCount ? season.DateJOU[size_t(day)] : 0;
    return QStringLiteral("Retour le: ") + platform::formatDate(date, QStringLiteral("dd mm yy"));
}

QString firstLegText(const app::ResMatch& firstLeg) {
    // The clubs have swapped grounds since: a first leg stored as 2-1 reads "(1-2)".
    QString caption = u'(' + firstLeg.ButsExt + u'-' + firstLeg.ButsDom + u')';
    // The two texts cleared are those of two empty scores and of two "-" scores.
    if (caption == u"(-)" || caption == u"(---)") caption.clear();
    return caption;
}

QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    // For text of blanks only, b has reached e and the result is empty.
    return text.mid(b, e - b);
}

}  // namespace entry
