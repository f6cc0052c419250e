/*
 * Binds each parameter's name to a getter and a setter that work directly on the caller's
 * structures. fields() builds this list, print() writes it out in order, and set() searches it by
 * name. The list is built afresh on each call because the licence parts and the filled feature
 * rows decide which names exist. Its closures hold references to fields, so a list should not be
 * kept while parts are added or removed.
 */
#include "tests/tools/parameterfields.h"

#include "model/customer.h"
#include "model/roidatafile.h"

#include "common/intl.h"
#include "features/featuredata.h"

#include <QLocale>

#include <charconv>
#include <limits>
#include <type_traits>
#include <variant>

namespace {

QString number(double v)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// The C locale keeps the decimal point whatever the user's locale is; out stays untouched on
// failure.
bool toDouble(const QString &text, double &out)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok)
        out = v;
    return ok;
}

// Parses as int first and then checks the range of the field's own type: 40000 for an int16_t
// field is refused instead of wrapping to -25536.
template <class Int> bool toInt(const QString &text, Int &out)
{
    bool ok = false;
    const int v = QLocale::c().toInt(text, &ok);
    if (!ok || v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
        return false;
    out = static_cast<Int>(v);
    return true;
}

// The getter keeps a reference, so v must be the field itself and never a temporary.
template <class Int> std::function<QString()> intText(const Int &v)
{
    return [&v] { return QString::number(v); };
}

} // namespace

ParameterFields::ParameterFields(RoiData &roi, FeatureData &features, IntlSettings &intl)
    : m_roi(roi), m_features(features), m_intl(intl)
{
}

std::vector<ParameterFields::Field> ParameterFields::fields() const
{
    std::vector<Field> out;
    // Capturing the reference parameter by reference binds to the field it names, so the closures
    // stay valid after this helper returns.
    auto real = [&](QString name, double &v) {
        out.push_back(
            {std::move(name), [&v] { return number(v); }, [&v](const QString &t) { return toDouble(t, v); }});
    };
    auto whole = [&](QString name, auto &v) {
        out.push_back({std::move(name), intText(v), [&v](const QString &t) { return toInt(t, v); }});
    };
    auto text = [&](QString name, QString &v) {
        out.push_back({std::move(name), [&v] { return v; },
                       [&v](const QString &t) {
                           v = t;
                           return true;
                       }});
    };
    auto flag = [&](QString name, bool &v) {
        out.push_back({std::move(name), [&v] { return v ? QStringLiteral("true") : QStringLiteral("false"); },
                       [&v](const QString &t) {
                           // Only these two spellings count; "True" or "1" is refused and the flag
                           // keeps its value.
                           if (t != u"true" && t != u"false")
                               return false;
                           v = t == u"true";
                           return true;
                       }});
    };

    whole(QStringLiteral("General.AnalysisPeriod"), m_roi.analysisPeriod);
    for (const ParmKey &k : RoiParameterKeys()) {
        const QString name = k.section + u'.' + k.key;
        // The key yields a pointer to the field in one of several types. The branch is chosen at
        // compile time, so toInt is never instantiated for double.
        std::visit(
            [&](auto *field) {
                if constexpr (std::is_same_v<decltype(field), double *>)
                    real(name, *field);
                else
                    whole(name, *field);
            },
            k.field(m_roi));
    }
    for (int n = 1; n <= MAX_LICENSE_CATEGORIES; ++n) {
        const QString record = QStringLiteral("License Category") + QString::number(n) + u'.';
        LicenseCategory &c = m_roi.licenseCategories[n];
        flag(record + QStringLiteral("IsLicense"), c.IsLicense);
        text(record + QStringLiteral("Category"), c.Category);
        real(record + QStringLiteral("MaxUsers"), c.MaxUsers);
        real(record + QStringLiteral("UnitCost"), c.UnitCost);
    }
    for (int n = 1; n <= m_roi.licenseParts.highestIndex(); ++n) {
        const QString record = QStringLiteral("Part ") + QString::number(n) + u'.';
        LicensePart &p = m_roi.licenseParts[n];
        whole(record + QStringLiteral("YrIndex"), p.YrIndex);
        text(record + QStringLiteral("Category"), p.Category);
        real(record + QStringLiteral("Quantity"), p.Quantity);
        real(record + QStringLiteral("UnitCost"), p.UnitCost);
    }
    for (const CustomerKey &k : CustomerKeys())
        text(QString::fromLatin1(CUSTOMER_SECTION) + u'.' + QLatin1String(k.key), k.field(m_roi.customer));

    text(QStringLiteral("Views.PrimaryProduct"), m_features.primaryProduct);
    text(QStringLiteral("Views.OtherName"), m_features.otherName);
    for (std::size_t v = 1; v < m_features.features.size(); ++v) {
        for (int r = 1; r <= MAX_FEATURE_ROWS; ++r) {
            FeatureEntry &e = m_features.features[v][r];
            // Skipped rows leave gaps in the numbering: if only rows 1 and 3 of view 2 are filled,
            // the names begin "Feature 2.1." and "Feature 2.3.". An empty row has no name here, so
            // set() cannot fill it.
            if (e.Name.isEmpty() || e.Importance == CLOSING_ROW_CODE)
                continue;
            const QString record =
                QStringLiteral("Feature ") + QString::number(v) + u'.' + QString::number(r) + u'.';
            text(record + QStringLiteral("Name"), e.Name);
            whole(record + QStringLiteral("Importance"), e.Importance);
            real(record + QStringLiteral("Primary"), e.Primary);
            real(record + QStringLiteral("Other"), e.Other);
            text(record + QStringLiteral("Benefit"), e.Benefit);
        }
    }

    whole(QStringLiteral("Intl.iCountry"), m_intl.iCountry);
    text(QStringLiteral("Intl.sCountry"), m_intl.sCountry);
    real(QStringLiteral("Intl.Rate"), m_intl.Rate);
    real(QStringLiteral("Intl.PrevRate"), m_intl.PrevRate);
    text(QStringLiteral("Intl.sCurrency"), m_intl.sCurrency);
    return out;
}

std::string ParameterFields::print() const
{
    std::string out;
    for (const Field &f : fields())
        out += (f.name + u'=' + f.get()).toStdString() + '\n';
    return out;
}

bool ParameterFields::set(const QString &name, const QString &value, QString &error)
{
    // A part one past the list is a new one, as the licence parts page adds it.
    const int parts = m_roi.licenseParts.highestIndex();
    // With two parts stored, "Part 3." opens a new one while "Part 4." stays unknown. The closing
    // dot keeps "Part 30." from matching.
    const QString nextPart = QStringLiteral("Part ") + QString::number(parts + 1) + u'.';
    if (name.startsWith(nextPart)) {
        LicensePart part;
        part.YrIndex = 1;
        // The part must be in place before fields() runs, or its names would not be in the list.
        m_roi.licenseParts.append(part);
    }
    // Assumes the name is unknown until the loop finds it; a match then clears or replaces this
    // message.
    error = QStringLiteral("unknown parameter: ") + name;
    for (const Field &f : fields()) {
        if (f.name != name)
            continue;
        if (f.set(value)) {
            error.clear();
            return true;
        }
        error = QStringLiteral("not a value for ") + name + QStringLiteral(": ") + value;
        break;
    }
    // Reached only on failure: a part appended above is taken out again, so a bad field name or
    // value leaves the list as it was.
    if (m_roi.licenseParts.highestIndex() > parts)
        m_roi.licenseParts.removeAt(parts + 1);
    return false;
}
