#include "shell/aboutdialog.h"

#include "common/files.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "shell/session.h"
#include "shell/toolbaricons.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmAbout";

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

QFrame *line(QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

AboutDialog::AboutDialog(const Session &session, QWidget *frame) : QDialog(frame)
{
    Routine r(TraceLevel::Model, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmAbout"));
    // No control box: only OK (Enter or Escape) closes it.
    DisableCloseOnSysmenu(this);
    r.run([&] {
        const ProgramValues &p = session.program;
        setWindowTitle(DllLoadString(20200));
        auto *appName = label(this, "lblAppName", p.msgTitle);
        QFont big = appName->font();
        big.setPointSizeF(big.pointSizeF() * 2);
        big.setBold(true);
        appName->setFont(big);
        auto *logo = new QLabel(this);
        logo->setObjectName(QStringLiteral("imgLogo"));
        logo->setPixmap(toolbaricons::logo(48));

        auto *disclaimer = label(this, "lblDisclaimer", p.disclaimer);
        QFont small = disclaimer->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        disclaimer->setFont(small);

        auto *buttons = new QDialogButtonBox(this);
        QPushButton *ok = buttons->addButton(DllLoadString(160), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto *heading = new QHBoxLayout;
        heading->addWidget(logo);
        heading->addWidget(appName, 1);
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(heading);
        layout->addWidget(label(this, "lblVersion", DllLoadString(20266) + u' ' + p.version));
        layout->addWidget(line(this));
        layout->addWidget(label(
            this, "lblTechSup",
            GetTextFromFile(QStringLiteral("Files"), QStringLiteral("TechSupportText"), p.iniFile) + u' '));
        layout->addWidget(label(
            this, "lblMoreInfo",
            GetTextFromFile(QStringLiteral("Files"), QStringLiteral("MoreInfoText"), p.iniFile) + u' '));
        layout->addWidget(label(this, "lbl(4)", DllLoadString(20264)));
        layout->addWidget(label(this, "lbl(5)", DllLoadString(20263)));
        layout->addWidget(label(this, "lblCopyright", p.legalNotice));
        layout->addWidget(line(this));
        layout->addWidget(disclaimer);
        layout->addWidget(buttons);
        setMinimumWidth(460);
        CenterForm(frame, this);
        bindHelpKey(this, kHelpContext);
    });
}
