/*
 * Lets the user thin out one view's features in a list and applies the result in one step. The
 * Remove button, a double-click and a drop on the trash can all end in onRemoveClicked, which
 * takes the item out of the list widget only. The feature data stays as it was until onOkClicked
 * collects the row numbers still listed, rewrites the view with them and rescores. eventFilter
 * supplies the dragging: it starts a drag from the list's viewport and takes the drop on the trash
 * panel. The constructor leaves the list empty, so setFeatures has to be called as well.
 */
#include "featurewindows/deletefeaturesdialog.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "features/featurescores.h"
#include "featurewindows/featureicons.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmDeleteFB";
constexpr auto kDragFormat = "application/x-tollmere-feature-row";

enum TextId : int32_t {
    Ok = 160,
    Cancel = 161,
    Remove = 177,
    AreYouSure = 5202,
    SelectFirst = 5203,
    Caption = 20500,
    Instructions = 20560,
};

} // namespace

DeleteFeaturesDialog::DeleteFeaturesDialog(Context context, QWidget *parent)
    : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("frmDeleteFB"));
    auto *layout = new QHBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumSize(320, 220);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss them.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DeleteFeaturesDialog::onRemoveClicked);
    layout->addWidget(m_list, 1);

    auto *side = new QVBoxLayout;
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);
    m_label->setMaximumWidth(200);
    side->addWidget(m_label);
    m_trashPanel = new QFrame(this);
    m_trashPanel->setObjectName(QStringLiteral("Panel3D4"));
    static_cast<QFrame *>(m_trashPanel)->setFrameShape(QFrame::Panel);
    static_cast<QFrame *>(m_trashPanel)->setFrameShadow(QFrame::Raised);
    // Only a widget that accepts drops gets drag events; the picture label inside does not, so
    // drags over it reach this panel.
    m_trashPanel->setAcceptDrops(true);
    m_trashPanel->installEventFilter(this);
    auto *trashBox = new QHBoxLayout(m_trashPanel);
    m_trash = new QLabel(m_trashPanel);
    m_trash->setObjectName(QStringLiteral("Picture1"));
    m_trash->setPixmap(featureicons::trashCan(false));
    m_trash->setAlignment(Qt::AlignCenter);
    trashBox->addWidget(m_trash);
    side->addWidget(m_trashPanel, 0, Qt::AlignHCenter);
    side->addStretch(1);
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("Command2"));
    // Otherwise the button would become the default when it has the focus, and Enter would remove
    // a feature.
    m_remove->setAutoDefault(false);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("CmdOK"));
    m_ok->setDefault(true);
    // Stays disabled until the first removal, so there is something to apply when OK is pressed.
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Command1"));
    m_cancel->setAutoDefault(false);
    side->addWidget(m_remove);
    side->addWidget(m_ok);
    side->addWidget(m_cancel);
    layout->addLayout(side);
    connect(m_remove, &QPushButton::clicked, this, &DeleteFeaturesDialog::onRemoveClicked);
    connect(m_ok, &QPushButton::clicked, this, &DeleteFeaturesDialog::onOkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &DeleteFeaturesDialog::onCancelClicked);
    bindHelpKey(this, kHelpContext);

    Routine r(TraceLevel::None, kModule, "Form_Load");
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        LocalizeForm();
        // The texts decide the size and the size the centred position, hence this order after
        // LocalizeForm.
        adjustSize();
        CenterFormScreen(this);
    });
}

void DeleteFeaturesDialog::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        setWindowTitle(DllLoadString(Caption));
        m_label->setText(DllLoadString(Instructions));
        m_remove->setText(DllLoadString(Remove));
        m_ok->setText(DllLoadString(Ok));
        m_cancel->setText(DllLoadString(Cancel));
    });
}

void DeleteFeaturesDialog::setFeatures(const QList<ListedFeature> &features)
{
    m_list->clear();
    for (const ListedFeature &feature : features) {
        auto *item = new QListWidgetItem(feature.name, m_list);
        // The row number in the view travels with the item; list positions shift with removals,
        // this number does not.
        item->setData(Qt::UserRole, feature.row);
    }
}

void DeleteFeaturesDialog::onRemoveClicked()
{
    QListWidgetItem *selected = m_list->currentItem();
    // An item can be current without being selected, so both are asked for.
    if (!selected || !selected->isSelected()) {
        MsgBoxExclaim(DllLoadString(SelectFirst));
        return;
    }
    if (MsgBoxQuestion(DllLoadString(AreYouSure), msg::YesNo) != msg::Yes)
        return;
    // takeItem hands ownership of the item to the caller, so it must be deleted here.
    delete m_list->takeItem(m_list->row(selected));
    // Nothing stays selected: the next removal needs a choice of its own.
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
    m_trash->setPixmap(featureicons::trashCan(true));
    m_full = true;
    m_ok->setEnabled(true);
}

void DeleteFeaturesDialog::dropOnTrash()
{
    QListWidgetItem *selected = m_list->currentItem();
    if (!selected || !selected->isSelected())
        return; // nothing dragged: nothing to remove
    onRemoveClicked();
}

void DeleteFeaturesDialog::onOkClicked()
{
    Routine r(TraceLevel::Model, kModule, "CmdOK_Click");
    r.run([&] {
        if (MsgBoxQuestion(DllLoadString(AreYouSure), msg::YesNo) == msg::Yes) {
            QList<int> kept;
            // With rows 1 to 4 listed and row 2 removed, kept is 1, 3, 4: the numbers from
            // setFeatures, not list positions.
            for (int i = 0; i < m_list->count(); ++i)
                kept.append(m_list->item(i)->data(Qt::UserRole).toInt());
            RewriteViewRows(m_context.data, m_context.view, kept);
            if (m_context.regrid)
                m_context.regrid();
            // Has to follow the rewrite, since it sums whatever rows the data holds now.
            BuildSummaryViewContent(m_context.data);
            if (m_context.setDirty)
                m_context.setDirty();
            m_context.dialogOK = true;
        }
        QDialog::accept();
    });
}

void DeleteFeaturesDialog::onCancelClicked()
{
    m_context.dialogOK = false;
    QDialog::reject();
}

void DeleteFeaturesDialog::startDrag()
{
    QListWidgetItem *selected = m_list->currentItem();
    if (!selected)
        return;
    auto *drag = new QDrag(m_list);
    auto *mime = new QMimeData;
    // The drop handling checks only the format and does not read this number; the item to remove
    // is the list's current one.
    mime->setData(QString::fromLatin1(kDragFormat), QByteArray::number(m_list->row(selected)));
    drag->setMimeData(mime);
    drag->setPixmap(featureicons::dropAllowed());
    drag->setHotSpot(QPoint(16, 16));
    drag->setDragCursor(featureicons::dropAllowed(), Qt::MoveAction);
    drag->setDragCursor(featureicons::dropRefused(), Qt::IgnoreAction);
    // Blocks until the drag ends. The result is not needed, because the removal is started by the
    // drop.
    drag->exec(Qt::MoveAction);
}

bool DeleteFeaturesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_pressedAt = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Manhattan length adds both axes: with a start distance of 10, moving by 6 and 5
            // gives 11 and starts the drag, while 5 and 4 gives 9 and does not.
            if ((mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - m_pressedAt).manhattanLength() >=
                    QApplication::startDragDistance()) {
                startDrag();
                return true;
            }
        }
        // The press goes on to the list, which makes the item under it current before startDrag
        // asks for it.
        return QDialog::eventFilter(watched, event);
    }
    if (watched == m_trashPanel) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            // The source test refuses a drag of the same format from another list.
            if (drag->mimeData()->hasFormat(QString::fromLatin1(kDragFormat)) && drag->source() == m_list)
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            drop->acceptProposedAction();
            // The question waits until the drag has ended.
            QMetaObject::invokeMethod(this, &DeleteFeaturesDialog::dropOnTrash, Qt::QueuedConnection);
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
