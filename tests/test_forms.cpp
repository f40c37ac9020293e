/*
 * Exercises the forms library, mostly through one sample form, TestForm, whose overlapping labels,
 * shape, frame and timer report what happens to them in the global g_probe. FormsTest cases start
 * from zeroed counters, show the form through forms::Instance and then click it, resize it, paint
 * it or close it. TearDown unloads the form and flushes its pending deletion, so the next case
 * builds a new one. The expected pixel values rest on a 1280 x 800 screen where 15 twips make one
 * pixel. The tests at the end use no form and check stacking, label painting and control arrays by
 * themselves.
 */
#include "runtime_errors.h"
#include "test_support.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/twips.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using testsupport::clickAt;

struct Probe {
    int loads = 0;
    int clicks = 0;
    int ticks = 0;
    int afterUnload = 0;
};
// The counters live outside the form because the unload test reads them after the form has been
// destroyed.
Probe g_probe;

class TestForm : public forms::Form {
public:
    TestForm() : forms::Form(Kind::Borderless, QStringLiteral("Test"))
    {
        // Left, top, width and height are in twips: 1500 / 15 puts the button at pixel 100, 100
        // and makes it 100 x 50 pixels.
        button = new forms::Label(this, 1500, 1500, 1500, 750);
        covered = new forms::Label(this, 1500, 1500, 1500, 750);  // behind button
        // Reaches 300 twips beyond the button on all four sides and gets no click handler, so a
        // click just off the button lands here and counts nothing.
        picture = new forms::Label(this, 1200, 1200, 2100, 1350);
        picture->setBackColour(forms::rgb(0, 255, 0));
        shape = new forms::Shape(this, forms::Shape::Kind::Oval, 6000, 6000, 1500, 1500, forms::rgb(0, 0, 255));
        shapeBehind = new forms::Label(this, 6000, 6000, 1500, 1500);
        frame = new forms::Frame(this, 9000, 1500, 1500, 1500);
        // The position counts from the frame's corner. 750 + 3000 = 3750 twips against a frame
        // 1500 wide leaves a large part to be clipped.
        inFrame = new forms::Label(frame, 750, 750, 3000, 3000);  // runs past the frame's edge
        forms::stackFrontToBack({button, covered, picture, shape, shapeBehind, frame});
        timer = addTimer();
        timer->onTimer = [] { ++g_probe.ticks; };
        button->onClick = [this] {
            ++g_probe.clicks;
            // The unload happens while the button's own handler is still running. The lines after
            // it touch the button, so the form's deletion has to wait until the handler has
            // returned.
            if (unloadOnClick) {
                forms::Instance<TestForm>::unload();
                ++g_probe.afterUnload;  // the handler runs on to its end
                button->setCaption(QStringLiteral("still here"));
            }
        };
        // Fails any test that lets a click through to this label, so the tests need not check it
        // themselves.
        covered->onClick = [] { ADD_FAILURE() << "a control behind the front one took the click"; };
        shapeBehind->onClick = [] { ++g_probe.clicks; };
        inFrame->onClick = [] { ++g_probe.clicks; };
    }
    void Load() override { ++g_probe.loads; }

    forms::Label* button;
    forms::Label* covered;
    forms::Label* picture;
    forms::Shape* shape;
    forms::Label* shapeBehind;
    forms::Frame* frame;
    forms::Label* inFrame;
    forms::Timer* timer;
    bool unloadOnClick = false;
};

// The forms' timers count on a stepped clock here.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { g_probe = {}; }
    void TearDown() override
    {
        forms::Instance<TestForm>::unload();
        // Destroys the unloaded form now instead of at some later event loop. The fixture's clock
        // still exists here, since members outlive TearDown.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testsupport::FormsClock clock;
};

TEST_F(FormsTest, LoadRunsInsideTheFirstShowOnly)
{
    TestForm& f = forms::Instance<TestForm>::show();
    EXPECT_EQ(g_probe.loads, 1);
    EXPECT_TRUE(f.isVisible());
    forms::Instance<TestForm>::hide();
    EXPECT_FALSE(f.isVisible());
    // The same address shows that hiding kept the form, so Load has no reason to run again.
    EXPECT_EQ(&forms::Instance<TestForm>::show(), &f);
    EXPECT_EQ(g_probe.loads, 1);
    // From here on f must not be used: the next show makes another form, which runs its own Load.
    forms::Instance<TestForm>::unload();
    EXPECT_FALSE(forms::Instance<TestForm>::isLoaded());
    forms::Instance<TestForm>::show();
    EXPECT_EQ(g_probe.loads, 2);
}

TEST_F(FormsTest, WindowCoversTheScreenAtTwipsScale)
{
    TestForm& f = forms::Instance<TestForm>::show();
    EXPECT_EQ(f.geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(f.button->geometry(), QRect(100, 100, 100, 50));
}

TEST_F(FormsTest, FrontLabelTakesClicksInItsWholeRectangle)
{
    TestForm& f = forms::Instance<TestForm>::show();
    // corners and edges of the 1500 x 750 label at 1500, 1500
    const QPoint points[] = {{1500, 1500}, {2999, 1500}, {1500, 2249}, {2999, 2249}, {2250, 1875}};
    // 2999 and 2249 are the last twips inside: 2999 / 15 falls in pixel column 199 and 2249 / 15
    // in row 149, while the label ends before column 200 and row 150.
    for (const QPoint& p : points)
        clickAt(&f, p);
    EXPECT_EQ(g_probe.clicks, 5);
    // just outside it, on the picture behind: nothing
    clickAt(&f, {1485, 1875});
    // 3000 / 15 = 200 is the first pixel column to the right of the label.
    clickAt(&f, {3000, 1875});
    clickAt(&f, {2250, 2250});
    EXPECT_EQ(g_probe.clicks, 5);
}

TEST_F(FormsTest, DisabledLabelTakesNoClickAndPassesNoneBehind)
{
    TestForm& f = forms::Instance<TestForm>::show();
    f.button->setEnabled(false);
    clickAt(&f, {2250, 1875});
    EXPECT_EQ(g_probe.clicks, 0);
    // The same click counts once the label is enabled again, so it was the disabled state that
    // stopped it.
    f.button->setEnabled(true);
    clickAt(&f, {2250, 1875});
    EXPECT_EQ(g_probe.clicks, 1);
}

TEST_F(FormsTest, ShapeTakesNoClickAndKeepsItsExactColour)
{
    TestForm& f = forms::Instance<TestForm>::show();
    clickAt(&f, {6750, 6750});  // the label behind the shape gets it: the shape takes none
    EXPECT_EQ(g_probe.clicks, 1);
    const forms::Colour pink = forms::rgb(255, 192, 255);
    f.shape->setFillColour(pink);
    // Equality matters because card marking tells a cell's state by comparing its exact colour.
    EXPECT_EQ(f.shape->fillColour(), pink);
}

TEST_F(FormsTest, FramePlacesChildrenRelativelyAndClipsThem)
{
    TestForm& f = forms::Instance<TestForm>::show();
    // 9000 + 750 = 9750 twips across and 1500 + 750 = 2250 down, which is pixel 650, 150.
    EXPECT_EQ(f.inFrame->mapTo(&f, QPoint(0, 0)), QPoint(650, 150));
    clickAt(&f, {10400, 2900});  // inside the frame, on the child
    EXPECT_EQ(g_probe.clicks, 1);
    // The child alone would reach to 9750 + 3000 = 12750 twips, but the frame ends at 10500.
    clickAt(&f, {11000, 2900});  // past the frame's edge: clipped away
    EXPECT_EQ(g_probe.clicks, 1);
}

TEST_F(FormsTest, UnloadFromInsideOwnClickHandler)
{
    TestForm& f = forms::Instance<TestForm>::show();
    // Turns null when the form is destroyed, which the plain reference f cannot show.
    QPointer<TestForm> alive(&f);
    f.unloadOnClick = true;
    f.timer->setInterval(10);
    ASSERT_EQ(clock.dueAt(f.timer), 10);  // counting on the stepped clock
    // two clicks queued: the second must not be handled after the unload
    const QPointF at(50, 25);
    for (int i = 0; i < 2; ++i) {
        // postEvent only queues the event and takes ownership of it, so both clicks are waiting
        // before the first one is handled.
        QCoreApplication::postEvent(f.button, new QMouseEvent(QEvent::MouseButtonPress, at, f.button->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(f.button, new QMouseEvent(QEvent::MouseButtonRelease, at, f.button->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::NoButton, {}));
    }
    QApplication::processEvents();
    clock.advance(60);  // six intervals: no tick after the unload
    // Carries out the deletion that the unload left pending; alive can be relied on to be null
    // only after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(g_probe.clicks, 1);
    EXPECT_EQ(g_probe.afterUnload, 1);  // the handler ran on to its end
    EXPECT_FALSE(forms::Instance<TestForm>::isLoaded());
    EXPECT_EQ(g_probe.ticks, 0);
}

TEST_F(FormsTest, CloseRequestDoesNotCloseTheWindowByItself)
{
    TestForm& f = forms::Instance<TestForm>::show();
    // QWidget::close would normally hide the window; the form has to refuse the request and stay
    // loaded.
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(forms::Instance<TestForm>::isLoaded());
}

TEST_F(FormsTest, FramesAreOpaqueInTheirOwnColourOrTheWindowBackground)
{
    TestForm& f = forms::Instance<TestForm>::show();
    const QColor background = f.palette().color(QPalette::Window);
    // With a white background, a frame that let the white box show through would pass unnoticed.
    ASSERT_NE(background.rgb(), qRgb(255, 255, 255));
    struct Case {
        std::optional<forms::Colour> colour;
        QColor shown;
    };
    const Case cases[] = {{std::nullopt, background}, {forms::rgb(224, 224, 224), QColor(224, 224, 224)}};
    for (const Case& c : cases) {
        // a white box behind the frame, reaching past it on every side
        auto* box = new forms::Label(&f, 12000, 6000, 3000, 3000);
        box->setBackColour(forms::rgb(255, 255, 255));
        auto* frame = new forms::Frame(&f, 12750, 6750, 1500, 1500, c.colour);
        forms::stackFrontToBack({frame, box});
        // Children added to a parent that is already visible stay hidden until they are shown
        // themselves.
        box->show();
        frame->show();
        const QImage shot = f.grab().toImage();
        // Leaves out the frame's border, so only its filled inside is compared.
        const QRect inside = frame->geometry().adjusted(frame->frameWidth(), frame->frameWidth(),
                                                        -frame->frameWidth(), -frame->frameWidth());
        int other = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                other += shot.pixelColor(x, y) != c.shown;
        EXPECT_EQ(other, 0) << "of " << inside.width() * inside.height() << " pixels";
        // The box starts 750 twips, or 50 pixels, before the frame, so a point 5 pixels in is
        // still bare box. It proves that the white was really painted behind.
        EXPECT_EQ(shot.pixelColor(box->geometry().topLeft() + QPoint(5, 5)), QColor(255, 255, 255));
        delete frame;
        delete box;
    }
}

TEST_F(FormsTest, RestoredFormTakesItsNormalSizeAndNoMinimizeSticks)
{
    TestForm& f = forms::Instance<TestForm>::show();
    // by default 4680 x 3090 twips, centred on the 1280 x 800 screen
    testsupport::expectWindowStates(&f, QRect(484, 297, 312, 206));
    f.setNormalSize(9000, 6000, forms::Form::Place::Centred);
    // 9000 x 6000 twips is 600 x 400 pixels, and centring gives (1280 - 600) / 2 = 340 and (800 -
    // 400) / 2 = 200.
    testsupport::expectWindowStates(&f, QRect(340, 200, 600, 400));
    // where the system puts it: here, where the maximized window began
    f.setNormalSize(9000, 6000, forms::Form::Place::SystemDefault);
    testsupport::expectWindowStates(&f, QRect(0, 0, 600, 400));
}

TEST(StackingTest, FirstNamedLiesInFront)
{
    QWidget parent;
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    auto* c = new QWidget(&parent);
    // Qt paints later children over earlier ones, so the first name has to end up last in the
    // child list.
    forms::stackFrontToBack({b, c, a});
    const QObjectList& kids = parent.children();  // back to front
    EXPECT_EQ(kids.indexOf(b), 2);
    EXPECT_EQ(kids.indexOf(c), 1);
    EXPECT_EQ(kids.indexOf(a), 0);
}

TEST(LabelTest, BlanksReachThePaintedTextUnchanged)
{
    // the width painted grows with each blank, leading blanks included
    auto inkRight = [](const QString& text) {
        // 2000 x 100 pixels leaves ample room, so the text's right edge is not cut off.
        forms::Label label(nullptr, 0, 0, 30000, 1500);
        label.setCaptionFont(QStringLiteral("Arial"), 20, false);
        label.setCaption(text);
        const QImage painted = testsupport::paintedOnWhite(&label);
        return testsupport::inkBox(painted, painted.rect(), [](const QColor& c) { return c != Qt::white; }).right();
    };
    const int one = inkRight(QStringLiteral("a b"));
    const int two = inkRight(QStringLiteral("a  b"));
    const int lead = inkRight(QStringLiteral("    a b"));
    // If runs of blanks were collapsed, both texts would end at the same place.
    EXPECT_GT(two, one);
    // Five blanks against two. Were the leading four dropped, this text would end where "a b"
    // does.
    EXPECT_GT(lead, two);
}

TEST(ControlArrayTest, ClickPassesTheIndex)
{
    QWidget parent;
    forms::ControlArray<forms::Label> array;
    for (int i = 0; i < 3; ++i)
        array.add(new forms::Label(&parent, 0, 0, 150, 150));
    std::vector<int> got;
    array.onClick([&](int i) { got.push_back(i); });
    array(2).onClick();
    array(0).onClick();
    // Calling 2 before 0 tells the element's index apart from a mere count of calls.
    EXPECT_EQ(got, (std::vector<int>{2, 0}));
}

TEST(ControlArrayDeathTest, IndexOutOfRangeIsTheSubscriptError)
{
    // The statement runs in a child process, which has to exit with code 9 and print the bounds
    // message. The array is empty, so even index 0 is out of range.
    EXPECT_EXIT(
        {
            forms::ControlArray<forms::Label> array;
            (void)array(0);
        },
        ::testing::ExitedWithCode(9), testerrors::kBoundsError);
}

} // namespace
