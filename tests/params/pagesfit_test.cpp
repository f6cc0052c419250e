// Every parameter page and dialog opened over the frame as the program places
// it on an 800 x 600 screen: its frame lies on the screen, and on every tab each
// wrapped label shows all its lines. A row label that has room stays on one line.

#include "tests/model/sampleanalysis.h"
#include "tests/params/dialogscripts.h"
#include "tests/testlib/screenfit.h"
#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"
#include "common/program.h"
#include "params/analysisperioddialog.h"
#include "params/customerdialog.h"
#include "params/gridpages.h"
#include "params/parameterpages.h"
#include "params/simplepages.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace {

// The frame as the program has it on a small screen: as it starts, and maximised.
const QRect kFrames[] = {QRect(40, 30, 722, 565), QRect(0, 0, 800, 600)};

// Every tab's labels, the page's frame on the screen.
void expectPageFits(ParameterPage &page)
{
    screenfit::expectInsideScreen(page);
    for (int tab = 0; tab < page.tabs()->count(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        page.tabs()->setCurrentIndex(tab);
        screenfit::expectWrappedLabelsWhole(page);
    }
}

class PagesFitTest : public ::testing::TestWithParam<QRect>
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        roi = sample::builtInDefaults();
        frame.setGeometry(GetParam());
        frame.show();
    }

    PageContext context()
    {
        return PageContext{roi, intl, dialogOK, [] {}, &frame, program::settingsFile()};
    }

    // The dialog that runModal shows next is checked, then closed.
    ModalRunner checking(std::function<void(QDialog &)> check = {})
    {
        return [this, check](QDialog &dialog) {
            dialog.show();
            ++opened;
            // Centred over the frame at the size it shows at (unless kept off the screen's right edge).
            const QRect place = dialog.geometry();
            if (place.x() + place.width() < screenfit::screen().width()) {
                EXPECT_NEAR(place.center().x(), frame.geometry().center().x(), 1);
            }
            if (auto *page = dynamic_cast<ParameterPage *>(&dialog))
                expectPageFits(*page);
            else
                screenfit::expectFits(dialog);
            if (check)
                check(dialog);
            dialog.done(QDialog::Rejected);
        };
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = false;
    QWidget frame;
    int opened = 0;
};

TEST_P(PagesFitTest, EveryPageOfTheViews)
{
    ParameterPages pages(context(), checking());
    registerSimplePages(pages);
    registerGridPages(pages, [] { return GridPageOptions{}; });
    for (int16_t page = 1; page <= 11; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_TRUE(pages.hasPage(page));
        pages.showPage(page, QStringLiteral("Mgmt. Productivity Savings w/o Kellwander"));
    }
    EXPECT_EQ(opened, 11);
}

TEST_P(PagesFitTest, TheIntroductionProfile)
{
    ParameterPages pages(context(), checking());
    pages.showIntroPage();
    EXPECT_EQ(opened, 1);
}

TEST_P(PagesFitTest, TheCustomerAndAnalysisPeriodDialogs)
{
    ShowCustomerDialog(context(), checking());
    ShowAnalysisPeriodDialog(context(), checking());
    EXPECT_EQ(opened, 2);
}

// The staff savings page's second row label fits on one line beside its field;
// the downtime page's long label may wrap, but its row shows every line.
TEST_P(PagesFitTest, RowLabelsWrapOnlyWhereTheirRowHasNoRoom)
{
    ParameterPages pages(context(), checking([](QDialog &dialog) {
                             for (const QLabel *label : dialog.findChildren<QLabel *>()) {
                                 if (label->text().startsWith(u"Change in number of desktops")) {
                                     EXPECT_LE(label->height(), 2 * label->fontMetrics().lineSpacing() - 1)
                                         << "on one line";
                                 }
                             }
                         }));
    registerSimplePages(pages);
    pages.showPage(7, QStringLiteral("Mgmt. Efficiency Savings"));
    pages.showPage(5, QStringLiteral("User Productivity Costs w/o Kellwander"));
    EXPECT_EQ(opened, 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, PagesFitTest, ::testing::ValuesIn(kFrames), [](const auto &info) {
    return info.param.x() == 0 ? std::string("Maximised") : std::string("AsItStarts");
});

} // namespace
