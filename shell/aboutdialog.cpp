/*
 * Builds the whole About window in the constructor, from the session's program values, texts
 * loaded by number and two texts looked up through the settings file. The widgets appear in the
 * order in which they join the layout, not the order in which they are made. The window's own
 * close command is disabled first, which leaves the OK button's accepted signal as the path that
 * ends the dialog.
 */
#include "shell/aboutdialog.h"

#include "common/files.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "shell/programlabels.h"
#include "shell/session.h"
#include "shell/toolbaricons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmAbout";

using programlabels::label;
using programlabels::line;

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
        // Made ahead of the layout so that its font can be reduced; it is placed near the bottom
        // later.
        auto *disclaimer = label(this, "lblDisclaimer", p.disclaimer);
        QFont small = disclaimer->font();
        // Relative to the label's own font: 10 points become 8.5.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        disclaimer->setFont(small);

        auto *buttons = new QDialogButtonBox(this);
        // The accept role makes a click raise the box's accepted signal, which is connected to
        // accept() below.
        QPushButton *ok = buttons->addButton(DllLoadString(160), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto *layout = new QVBoxLayout(this);
        layout->addLayout(programlabels::heading(this, toolbaricons::logo(48), p.msgTitle, 2));
        layout->addWidget(programlabels::version(this, p.version));
        layout->addWidget(line(this));
        // The added blank keeps the label from being empty when no text is found.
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
        // Comes after the layout and the minimum width, as the window's size depends on both.
        CenterForm(frame, this);
        bindHelpKey(this, kHelpContext);
    });
}
