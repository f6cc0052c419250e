/*
 * Builds the two legend strips shown below the feature grid. Both functions fill a raised panel
 * with picture and text pairs through the same helpers, so the pictures are those the grid itself
 * draws. The feature legend takes its codes and text ids from RATING_CODES and IMPORTANCE_CODES,
 * while the summary legend has its two rows written out. The widgets belong to the panel and the
 * panel to the caller's parent, so nothing here needs deleting.
 */
#include "featurewindows/featurelegends.h"

#include "common/supportlibrary.h"
#include "features/featurecodes.h"
#include "featurewindows/featureicons.h"
#include "platform/widgets/flowlayout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The hints have fixed string ids here; the rating and importance texts use the legendId of their
// code table entry instead.
enum TextId : int32_t {
    DoubleClickHint = 2060,
    CollapseHint = 2071,
    ExpandHint = 2072,
};

QLabel *pictureLabel(QWidget *parent, const QString &name, const QPixmap &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *textLabel(QWidget *parent, const QString &name, int32_t textId)
{
    auto *label = new QLabel(DllLoadString(textId), parent);
    label->setObjectName(name);
    return label;
}

QFrame *raisedPanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

} // namespace

QFrame *makeFeatureLegend(QWidget *parent)
{
    QFrame *panel = raisedPanel(parent, "Panel3D1");
    auto *box = new QVBoxLayout(panel);
    box->setSpacing(2);
    // Each rating above its importance bar, a cell a code; the cells take a
    // second row where the strip is too narrow for them on one.
    auto *cells = new FlowLayout(nullptr, 10, 2);
    // The flow layout was made without a parent; adding it to box gives it an owner, and the cells
    // added later become children of the panel.
    box->addLayout(cells);
    // The pictures and labels by their control names, in code order.
    static constexpr const char *kRatingPictures[] = {"Picture4", "Picture3", "Picture2", "Picture10",
                                                      "Picture1"};
    static constexpr const char *kRatingLabels[] = {"Label2", "Label3", "Label4", "Label11", "Label5"};
    // Position i ties together a name in both arrays, a rating and an importance, so a change of
    // order in one table must be made in the others too. The at() calls throw if a code table has
    // fewer than five entries.
    for (int i = 0; i < 5; ++i) {
        const RatingCode &rating = RATING_CODES.at(size_t(i));
        const ImportanceCode &importance = IMPORTANCE_CODES.at(size_t(i));
        auto *cell = new QWidget(panel);
        auto *grid = new QGridLayout(cell);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        grid->addWidget(
            pictureLabel(cell, QString::fromLatin1(kRatingPictures[i]), featureicons::rating(rating.code)), 0,
            0);
        grid->addWidget(textLabel(cell, QString::fromLatin1(kRatingLabels[i]), rating.legendId), 0, 1);
        // The importance names are counted: i = 0 gives Picture5 and Label6, i = 4 gives Picture9
        // and Label10. The rating arrays skip those numbers, which keeps the object names unique
        // within the panel.
        grid->addWidget(pictureLabel(cell, QStringLiteral("Picture%1").arg(5 + i),
                                     featureicons::importance(importance.code)),
                        1, 0);
        grid->addWidget(textLabel(cell, QStringLiteral("Label%1").arg(6 + i), importance.legendId), 1, 1);
        cells->addWidget(cell);
    }
    QLabel *hint = textLabel(panel, QStringLiteral("Label1"), DoubleClickHint);
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    box->addWidget(hint);
    return panel;
}

QFrame *makeSummaryLegend(QWidget *parent)
{
    QFrame *panel = raisedPanel(parent, "Panel3D2");
    auto *grid = new QGridLayout(panel);
    grid->addWidget(pictureLabel(panel, QStringLiteral("picPlus"), featureicons::collapsed()), 0, 0);
    grid->addWidget(textLabel(panel, QStringLiteral("Label12"), ExpandHint), 0, 1);
    grid->addWidget(pictureLabel(panel, QStringLiteral("picMinus"), featureicons::expanded()), 1, 0);
    grid->addWidget(textLabel(panel, QStringLiteral("Label13"), CollapseHint), 1, 1);
    return panel;
}
