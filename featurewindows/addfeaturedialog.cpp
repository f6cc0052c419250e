/*
 * Lets the user enter a feature's name and benefit, or shows texts that were passed in as
 * read-only. The constructor builds the fields, connects the length limit, then fills the boxes
 * and clears the caller's flag. onOkClicked checks the trimmed texts and, only when both pass,
 * stores them for feature() and benefit() and sets the flag; onCancelClicked clears it. The stored
 * texts are meaningful only when the flag is true.
 */
#include "featurewindows/addfeaturedialog.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/filetextfilter.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "features/featuredata.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmFBAadd";

// FeatureText and BenefitText serve twice: as the field labels and as the starting texts of empty
// boxes.
enum TextId : int32_t {
    Caption = 20600,
    FeatureText = 20662,
    BenefitText = 20663,
    InvalidFeature = 20664,
    InvalidBenefit = 20665,
};

} // namespace

AddFeatureDialog::AddFeatureDialog(const QString &feature, const QString &benefit, bool &dialogOK,
                                   QWidget *frame)
    : OnePageDialog(QStringLiteral("frmFBAadd"), kHelpContext, frame), m_dialogOK(dialogOK)
{
    QWidget *page = this->page();
    auto *fields = new QGridLayout(page);
    m_nameLabel = new QLabel(page);
    m_nameLabel->setObjectName(QStringLiteral("lbl(0)"));
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("txt0(0)"));
    m_name->setMaxLength(kMaxNameLength);
    acceptOnlyFileText(m_name);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 50);
    m_name->installEventFilter(this);
    m_benefitLabel = new QLabel(page);
    m_benefitLabel->setObjectName(QStringLiteral("lbl(1)"));
    m_benefitBox = new QPlainTextEdit(page);
    m_benefitBox->setObjectName(QStringLiteral("txt0(1)"));
    m_benefitBox->setTabChangesFocus(true);
    m_benefitBox->setFixedHeight(5 * m_benefitBox->fontMetrics().lineSpacing() + 10);
    m_benefitBox->installEventFilter(this);
    acceptOnlyFileText(m_benefitBox);
    m_nameLabel->setBuddy(m_name);
    m_benefitLabel->setBuddy(m_benefitBox);
    fields->addWidget(m_nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(m_benefitLabel, 1, 0, Qt::AlignTop);
    fields->addWidget(m_benefitBox, 1, 1);
    // QPlainTextEdit has no maximum length of its own, so limitBenefit enforces it on each change.
    // Connected before the box is filled, it also cuts a benefit passed in that is too long.
    connect(m_benefitBox, &QPlainTextEdit::textChanged, this, &AddFeatureDialog::limitBenefit);

    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        placeOver(frame);
        LocalizeForm();
        m_name->setText(feature.isEmpty() ? DllLoadString(FeatureText) : feature);
        // The argument decides, not the box: by now the box holds text in either case.
        m_name->setReadOnly(!feature.isEmpty());
        m_benefitBox->setPlainText(benefit.isEmpty() ? DllLoadString(BenefitText) : benefit);
        m_benefitBox->setReadOnly(!benefit.isEmpty());
        // The first key typed goes to the first box that takes it, not to the tab.
        if (!m_name->isReadOnly())
            m_name->setFocus();
        else if (!m_benefitBox->isReadOnly())
            m_benefitBox->setFocus();
        SetClean(this);
        // This is the caller's own variable, held by reference, so it must outlive the dialog.
        m_dialogOK = false;
    });
}

void AddFeatureDialog::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        localizeFrame(Caption, DllLoadString(FeatureText) + u' ' + DllLoadString(BenefitText));
        m_nameLabel->setText(DllLoadString(FeatureText) + QStringLiteral(": "));
        m_benefitLabel->setText(DllLoadString(BenefitText) + QStringLiteral(": "));
    });
}

void AddFeatureDialog::limitBenefit()
{
    const QString text = m_benefitBox->toPlainText();
    if (text.size() <= kMaxBenefitLength)
        return;
    QTextCursor cursor = m_benefitBox->textCursor();
    // setPlainText puts the caret at the start, so its place is saved first: with 130 characters
    // and the caret at 130 it returns to 128, while a caret at 40 stays at 40.
    const int position = std::min(cursor.position(), int(kMaxBenefitLength));
    // This emits textChanged and enters limitBenefit again; the inner call finds 128 characters
    // and returns at once.
    m_benefitBox->setPlainText(text.left(kMaxBenefitLength));
    cursor = m_benefitBox->textCursor();
    cursor.setPosition(position);
    m_benefitBox->setTextCursor(cursor);
}

void AddFeatureDialog::onOkClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        // A failed check returns from the lambda before accept, so the dialog stays open with its
        // texts untouched.
        const QString name = m_name->text().trimmed();
        const QString benefit = m_benefitBox->toPlainText().trimmed();
        // The closing row's name would make the feature a closing row: never
        // scored, never saved.
        if (name.isEmpty() || name == closingRowName()) {
            m_name->setFocus();
            MsgBoxExclaim(DllLoadString(InvalidFeature));
            return;
        }
        if (benefit.isEmpty()) {
            m_benefitBox->setFocus();
            MsgBoxExclaim(DllLoadString(InvalidBenefit));
            return;
        }
        m_feature = name;
        m_benefit = benefit;
        m_dialogOK = true;
        QDialog::accept();
    });
}

void AddFeatureDialog::onCancelClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdCancel_Click");
    r.run([&] {
        if (!mayCancel())
            return;
        m_dialogOK = false;
        QDialog::reject();
    });
}

bool AddFeatureDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed on afterwards, so the box handles its focus change as usual.
    if (event->type() == QEvent::FocusIn && (watched == m_name || watched == m_benefitBox))
        SelText(static_cast<QWidget *>(watched));
    return QDialog::eventFilter(watched, event);
}
