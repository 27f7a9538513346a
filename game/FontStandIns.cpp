#include "FontStandIns.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quiz {

void installFontStandIns()
{
    struct StandIn {
        QString family;
        QStringList standIns;
    };
    const StandIn standIns[] = {
        // Arial's metrics, the closest to the old dialog face.
        {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
        {"Courier New", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}},
        // A sturdy newspaper serif.
        {"Nimrod", {"C059", "Nimbus Roman", "Liberation Serif", "DejaVu Serif"}},
        // A narrow grotesque.
        {"News Gothic", {"Liberation Sans Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"}},
        // A heavy display face: Bookman's bold is its demi weight.
        {"Revue BT", {"URW Bookman", "C059", "DejaVu Serif"}},
    };
    // One list for all: hasFamily runs the whole fontconfig rule set for every name it is asked.
    const QStringList installed = QFontDatabase::families();
    for (const auto& [family, names] : standIns)
        if (!installed.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(family, names);
}

} // namespace quiz
