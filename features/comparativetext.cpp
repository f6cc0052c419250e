#include "features/comparativetext.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

namespace {

constexpr const char *kModule = "FEATURE";
constexpr int32_t kMetAllTextId = 2519;    // "The %s product has met all of the mandatory requirements."
constexpr int32_t kNotMetAllTextId = 2520; // "The %s product has not met all of the mandatory requirements."
constexpr int32_t kListFollowsTextId = 2521;
constexpr qsizetype kFeatureIndentLength = 3;
const QString kLineBreak = QStringLiteral("\r\n");

// Feature rows are the only rows hidden under a collapsed header. Telling them
// by kind rather than by the label keeps a feature whose name holds "Score:" in
// the list.
bool isFeatureSummaryRow(const SummaryRow &row)
{
    return !row.IsCategory && !row.Visible;
}

// unmet ends with its empty element, which is written too: the part then ends
// with a line break.
QString productPart(const QString &product, const QStringList &unmet)
{
    if (unmet.size() <= 1)
        return sPrint(DllLoadString(kMetAllTextId), {product});
    QString part = sPrint(DllLoadString(kNotMetAllTextId), {product}) + QStringLiteral("  ") +
                   DllLoadString(kListFollowsTextId) + kLineBreak;
    for (const QString &name : unmet)
        part += kLineBreak + name;
    return part;
}

} // namespace

bool isUnmetMandatory(double weightedRating)
{
    return weightedRating == -1.0;
}

QStringList unmetMandatoryFeatures(const FeatureData &data, FeatureProduct product)
{
    QStringList names;
    for (size_t i = 1; i < data.summaryRows.size(); ++i) {
        const SummaryRow &row = data.summaryRows[i];
        const double value = product == FeatureProduct::Primary ? row.PrimaryValue : row.OtherValue;
        if (isFeatureSummaryRow(row) && isUnmetMandatory(value))
            names.append(row.Label.mid(kFeatureIndentLength));
    }
    return names;
}

QString AssembleComparativeText(FeatureData &data)
{
    Routine r(TraceLevel::Model, kModule, "AssembleComparativeText");
    return r.run(
        [&] {
            data.unmetPrimary = QStringList(QString());
            data.unmetOther = QStringList(QString());
            data.unmetPrimary = unmetMandatoryFeatures(data, FeatureProduct::Primary) << QString();
            data.unmetOther = unmetMandatoryFeatures(data, FeatureProduct::Other) << QString();
            return productPart(data.primaryProduct, data.unmetPrimary) + kLineBreak + kLineBreak +
                   productPart(data.otherName, data.unmetOther);
        },
        QString());
}
