#include "FontStandIns.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace quiz {

namespace {

struct StandIn {
    const char* family;
    std::initializer_list<const char*> standIns;
};

const std::array kStandIns{
    // Arial's metrics, the closest to the old dialog face.
    StandIn{"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
    StandIn{"Courier New", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}},
    // A sturdy newspaper serif.
    StandIn{"Nimrod", {"C059", "Nimbus Roman", "Liberation Serif", "DejaVu Serif"}},
    // A narrow grotesque.
    StandIn{"News Gothic", {"Liberation Sans Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"}},
    // A heavy display face: Bookman's bold is its demi weight.
    StandIn{"Revue BT", {"URW Bookman", "C059", "DejaVu Serif"}},
};

} // namespace

void installFontStandIns()
{
    for (const auto& [family, standIns] : kStandIns) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            continue;
        QStringList names;
        for (const char* name : standIns)
            names << QString::fromLatin1(name);
        QFont::insertSubstitutions(QString::fromLatin1(family), names);
    }
}

} // namespace quiz
