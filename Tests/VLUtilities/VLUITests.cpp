#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLImageView.h"
#include "VLUtilities/UI/VLLabel.h"
#include "VLUtilities/UI/VLView.h"
#include "VLUtilities/UI/VLViewController.h"

#include "UtilitiesTestSupport.h"

#include "UIKit/Controllers/AdaptivePresentationControllerDelegate.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/PresentationController.h"
#include "UIKit/Controllers/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

class VLEventCell : public ui::TableViewCell {};

namespace {
class VLUITest : public vlutiltest::PinnedTest {};
} // namespace

TEST_F(VLUITest, HexColoursAndThePalette) {
    EXPECT_EQ(VLColor::colorWithHexValue("#3FA9FF"), ui::Color::colorWithRGB(0x3FA9FF));
    EXPECT_EQ(VLColor::colorWithHexValue("1877f2"), ui::Color::colorWithRGB(0x1877F2));
    for (const char* bad : {"", "#", "#12345", "#1234567", "GGGGGG", "#12 456"}) {
        EXPECT_FALSE(VLColor::colorWithHexValue(bad)) << bad;
    }
    // Every name resolves, and the two spellings of a colour agree.
    for (const auto& name : VLColor::paletteColorNames()) {
        EXPECT_TRUE(VLColor::paletteColorNamed(name)) << name;
    }
    EXPECT_EQ(VLColor::velbrinGray50Color(), VLColor::velBrinGray50Color());
    EXPECT_EQ(VLColor::velbrinPinkColor(), *VLColor::paletteColorNamed("velbrinPinkColor"));
    EXPECT_EQ(VLColor::whiteClearColor(), ui::Color(1, 1, 1, 0));
    EXPECT_DOUBLE_EQ(VLColor::velBrinPurpleColorWithAlpha(0.3).alpha(), 0.3);
    EXPECT_EQ(VLColor::velBrinAccentColorForObject("Mara"), VLColor::velBrinAccentColorForObject("Mara"));
}

TEST_F(VLUITest, BrandFontsKeepTheSizeAsked) {
    const std::pair<ui::Font, ui::FontWeight> fonts[] = {
        {VLFont::velBrinFontOfSize(13), ui::FontWeightRegular},
        {VLFont::lightVelbrinFontOfSize(13), ui::FontWeightLight},
        {VLFont::mediumVelBrinFontOfSize(13), ui::FontWeightMedium},
        {VLFont::semiboldVelbrinFontOfSize(13), ui::FontWeightSemibold},
        {VLFont::boldVelBrinFontOfSize(13), ui::FontWeightBold},
    };
    for (const auto& [font, weight] : fonts) {
        EXPECT_EQ(font.pointSize(), 13);
        EXPECT_EQ(font.familyName(), "Inter");
        EXPECT_EQ(font.weight(), weight);
    }
    EXPECT_FALSE(VLFont::velBrinFontWithName("NoSuchFace-Medium", 32));

    const auto font = VLFont::velBrinFontOfSize(30);
    const double wide = VLFont::maxFontSizeForStrings({"Sold out", "Few left"}, font, {400, 100}, 1);
    const double narrow = VLFont::maxFontSizeForStrings({"Sold out", "Few left"}, font, {60, 100}, 1);
    EXPECT_EQ(wide, 30);
    EXPECT_LT(narrow, wide);
    EXPECT_LE(VLFont::widthUsingFont("Sold out", font.fontWithSize(narrow)), 60);
}

TEST_F(VLUITest, ButtonLooksAndStateBackgrounds) {
    auto button = VLButton::buttonWithVelbrinType(VLButtonTypeCallToAction);
    EXPECT_EQ(button->titleColorForState(ui::ControlStateNormal), VLColor::velbrinWhiteColor());
    ASSERT_TRUE(button->backgroundImageForState(ui::ControlStateNormal));
    EXPECT_EQ(button->titleLabel()->font().familyName(), "Inter");
    VLButton::setBackgroundColor(*button, VLColor::velbrinTealColor(), ui::ControlStateSelected);
    EXPECT_TRUE(button->backgroundImageForState(ui::ControlStateSelected));
    // An unknown look changes nothing.
    const auto before = button->titleColorForState(ui::ControlStateNormal);
    VLButton::setButtonType(*button, 99);
    EXPECT_EQ(button->titleColorForState(ui::ControlStateNormal), before);
    EXPECT_EQ(VLImage::closeButtonImageDarkTheme()->size(), (ui::Size{24, 24}));

    const auto photo = VLImage::imageFromColor(VLColor::velbrinTealColor(), {40, 20});
    EXPECT_EQ(VLImage::imageByCroppingToRatio(*photo, 1)->size(), (ui::Size{20, 20}));
    EXPECT_EQ(VLImage::imageByCroppingToRatio(*photo, 4)->size(), (ui::Size{40, 10}));
    EXPECT_FALSE(VLImage::imageByCroppingToRatio(*photo, 0));
    const auto turned = VLImage::rotateByRadians(*photo, M_PI / 2)->size();
    EXPECT_NEAR(turned.width, 20, 1e-9);
    EXPECT_NEAR(turned.height, 40, 1e-9);
    EXPECT_EQ(VLImage::coloredImageWithColor(*photo, VLColor::velbrinPinkColor())->size(), photo->size());
}

TEST_F(VLUITest, FrameAccessorsPinningAndSeparators) {
    auto parent = std::make_shared<ui::View>(ui::Rect(0, 0, 320, 200));
    auto child = std::make_shared<ui::View>(ui::Rect(0, 0, 10, 10));
    VLView::setTop(*child, 5);
    VLView::setWidth(*child, 40);
    EXPECT_EQ(VLView::bottom(*child), 15);
    EXPECT_EQ(VLView::right(*child), 40);

    EXPECT_TRUE(VLView::pinEdgesToSuperView(*child).empty()); // no superview yet
    parent->addSubview(child);
    const auto constraints = VLView::pinEdgesToSuperViewWithLeading(*child, 16, 8, 4, 2);
    EXPECT_EQ(constraints.size(), 4u);
    parent->layoutIfNeeded();
    EXPECT_EQ(child->frame(), ui::Rect(16, 4, 296, 194));

    VLView::addSeparatorLineWithColor(*parent, VLColor::velBrinDividerColor(), 15);
    VLView::addSeparatorLineWithColor(*parent, VLColor::velBrinDividerColor(), 15);
    parent->layoutIfNeeded();
    auto lines = ui::testing::findViews(
        parent, [](const ui::View& v) { return v.accessibilityIdentifier() == "VLSeparatorLine"; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->frame(), ui::Rect(15, 199, 290, 1));
    VLView::removeSeparatorLine(*parent);
    EXPECT_EQ(parent->subviews().size(), 1u);
}

TEST_F(VLUITest, CellIdentifiersAndInterfaceFiles) {
    EXPECT_EQ(VLView::cellIdentifier<VLEventCell>(), "VLEventCell");
    EXPECT_FALSE(VLView::nibInstance<VLEventCell>());
    EXPECT_FALSE(VLView::defaultNib<VLEventCell>());
    ui::Nib::registerClass<VLEventCell>([](VLEventCell&) {});
    EXPECT_TRUE(VLView::nibInstance<VLEventCell>());
    EXPECT_TRUE(VLView::defaultNib<VLEventCell>());
    ui::Nib::unregisterBuilder("VLEventCell");
}

TEST_F(VLUITest, GoBackGesturePopsOneScreen) {
    auto root = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(root);
    auto details = std::make_shared<ui::ViewController>();
    VLViewController::pushViewController(*root, details, true);
    ASSERT_TRUE(ui::testing::waitForAnimations());
    EXPECT_TRUE(details->hidesBottomBarWhenPushed());
    ASSERT_EQ(navigation->topViewController(), details);

    VLViewController::addGoBackGesture(*details);
    VLViewController::addGoBackGesture(*details);
    EXPECT_EQ(details->view()->gestureRecognizers().size(), 1u);
    auto gesture = details->view()->gestureRecognizers().front();
    gesture->setState(ui::GestureRecognizerStateBegan);
    gesture->setState(ui::GestureRecognizerStateEnded);
    ASSERT_TRUE(ui::testing::waitForAnimations());
    EXPECT_EQ(navigation->topViewController(), root);

    VLViewController::addDoneButtonInNavigationBar(*root);
    EXPECT_EQ(root->navigationItem()->rightBarButtonItem()->title(), "Done");
    VLViewController::removeGoBackGesture(*details);
    EXPECT_FALSE(VLViewController::hasGoBackGesture(*details));
}

TEST_F(VLUITest, LabelsFitAndMeasure) {
    ui::Label label;
    label.setFrame({0, 0, 100, 20});
    label.setFont(VLFont::velBrinFontOfSize(14));
    VLLabel::fitOneLine(label);
    EXPECT_EQ(label.numberOfLines(), 1);
    EXPECT_TRUE(label.adjustsFontSizeToFitWidth());
    const double one = VLLabel::heightForText(label, "Short");
    const double many = VLLabel::heightForText(label, "A much longer text that wraps over several lines here");
    EXPECT_GT(one, 0);
    EXPECT_GT(many, one * 2);

    ui::AttributedString text("Read the terms");
    ui::TextAttributes link;
    link.link = "https://example.com/terms";
    text.addAttributes(link, ns::makeRange(9, 5));
    VLAttributedString::setLinkFont(text, VLFont::boldVelbrinFontOfSize(12));
    EXPECT_EQ(text.attributesAtIndex(10).font, VLFont::boldVelbrinFontOfSize(12));
    EXPECT_FALSE(text.attributesAtIndex(2).font);
}

TEST_F(VLUITest, PresentingAndContainingScreens) {
    struct Sheet : ui::ViewController, ui::AdaptivePresentationControllerDelegate {};
    auto window = std::make_shared<ui::Window>();
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();

    // Presenting goes from the top of the presented chain, not from the screen asked.
    auto first = std::make_shared<Sheet>();
    root->present(first, false);
    EXPECT_EQ(VLViewController::viewControllerForPresenting(*root), first);
    auto form = std::make_shared<Sheet>();
    VLViewController::presentFormSheetWithViewController(*root, form);
    ASSERT_TRUE(ui::testing::waitForAnimations());
    EXPECT_EQ(first->presentedViewController(), form);
    EXPECT_EQ(form->modalPresentationStyle(), ui::ModalPresentationFormSheet);
    VLViewController::setAdaptivePresentationControllerDelegate(*form);
    EXPECT_EQ(form->presentationController()->delegate().get(),
              static_cast<ui::AdaptivePresentationControllerDelegate*>(form.get()));

    auto container = std::make_shared<ui::View>(ui::Rect(0, 0, 200, 100));
    root->view()->addSubview(container);
    // Sent to the child; the form without the flag does not pin.
    for (const bool pin : {true, false}) {
        auto child = std::make_shared<ui::ViewController>();
        VLViewController::addViewToContainer(*child, *container, *root, pin);
        container->layoutIfNeeded();
        EXPECT_EQ(child->parentViewController(), root);
        EXPECT_EQ(child->view()->frame(), ui::Rect(0, 0, 200, 100));
        EXPECT_EQ(child->view()->translatesAutoresizingMaskIntoConstraints(), !pin);
        if (pin) {
            container->setFrame({0, 0, 300, 80});
            container->layoutIfNeeded();
            EXPECT_EQ(child->view()->frame(), ui::Rect(0, 0, 300, 80));
        }
        VLViewController::removeViewFromParentViewController(*child);
        EXPECT_FALSE(child->parentViewController());
        EXPECT_TRUE(container->subviews().empty());
        container->setFrame({0, 0, 200, 100});
    }
    window->setRootViewController(nullptr);
}

TEST_F(VLUITest, FadeAndRotateEndsOnTheNewImageAtTheFinalAngle) {
    auto button = VLButton::buttonWithVelbrinType(VLButtonTypePlain);
    button->setImage(VLImage::closeButtonImageLightTheme(), ui::ControlStateNormal);
    const auto next = VLImage::backButtonImageLightTheme();
    bool finished = false;
    VLButton::animateFadeOutAndRotate(*button, 0, M_PI / 2, 0.3, next);
    ASSERT_TRUE(ui::testing::runUntil([&] {
        finished = button->imageForState(ui::ControlStateNormal) == next;
        return finished;
    }));
    EXPECT_DOUBLE_EQ(button->imageView()->alpha(), 1);
    const auto turn = button->imageView()->transform();
    EXPECT_NEAR(turn.b, 1, 1e-9); // sin(pi/2)
}

TEST_F(VLUITest, HTMLAndBulletedTextAndResizedImages) {
    ui::TextView textView;
    VLTextView::setAttributedTextFromHTMLString(textView, "Read <a href=\"https://example.com/t\">terms</a> &amp; more",
                                                VLFont::velBrinFontOfSize(14), VLColor::velbrinSlateColor(), {},
                                                VLFont::boldVelbrinFontOfSize(14), VLColor::velbrinPinkColor(), 1);
    const auto shown = textView.attributedText();
    EXPECT_EQ(shown.string(), "Read terms & more");
    EXPECT_EQ(shown.attributesAtIndex(0).font, VLFont::velBrinFontOfSize(14));
    EXPECT_EQ(shown.attributesAtIndex(0).foregroundColor, VLColor::velbrinSlateColor());
    const auto link = shown.attributesAtIndex(6);
    EXPECT_EQ(link.font, VLFont::boldVelbrinFontOfSize(14));
    EXPECT_EQ(link.foregroundColor, VLColor::velbrinPinkColor());
    EXPECT_EQ(link.underlineStyle, 1);

    const auto bullets = VLAttributedString::bulletString("Mobile entry;; Bag policy applies ;", ";");
    EXPECT_EQ(bullets.string(), "\u2022 Mobile entry\n\u2022 Bag policy applies");
    EXPECT_GT(bullets.attributesAtIndex(0).paragraphStyle->headIndent, 0);
    EXPECT_TRUE(VLAttributedString::bulletString(" ; ", ";").empty());

    const auto photo = VLImage::imageFromColor(VLColor::velbrinTealColor(), {3000, 1500});
    const auto small = VLImage::resizeImageToPixelWidthAndHeight(*photo, 1024, 512);
    EXPECT_EQ(small->bitmap()->width, 1024);
    EXPECT_EQ(small->bitmap()->height, 512);
    EXPECT_FALSE(VLImage::resizeImageToPixelWidthAndHeight(*photo, 0, 10));

    EXPECT_EQ(VLView::nibHeight<VLEventCell>(), 0);
    ui::Nib::registerClass<VLEventCell>([](VLEventCell& cell) { cell.setFrame({0, 0, 320, 88}); });
    EXPECT_EQ(VLView::nibHeight<VLEventCell>(), 88);
    ui::Nib::unregisterBuilder("VLEventCell");
}

TEST_F(VLUITest, BlurSpreadsAnEdgeAndKeepsFlatColour) {
    // Left half white, right half black, 40 × 10 points at scale 1.
    const auto split = ui::Image::imageWithSize({40, 10}, 1, true, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::whiteColor());
        context.fillRect({0, 0, 20, 10});
        context.setFillColor(ui::Color::blackColor());
        context.fillRect({20, 0, 20, 10});
    });
    const auto blurred = VLImage::blurredImageWithRadius(*split, 3);
    ASSERT_EQ(blurred->size(), split->size());
    const auto& bitmap = *blurred->bitmap();
    EXPECT_NEAR(bitmap.colorAt(0, 5).red(), 1.0, 0.01); // far from the edge: unchanged
    EXPECT_NEAR(bitmap.colorAt(39, 5).red(), 0.0, 0.01);
    EXPECT_GT(bitmap.colorAt(21, 5).red(), 0.2); // the edge is soft on both sides
    EXPECT_LT(bitmap.colorAt(18, 5).red(), 0.8);
    EXPECT_EQ(VLImage::blurredImageWithRadius(*split, 0)->bitmap()->pixels, split->bitmap()->pixels);
}

TEST_F(VLUITest, FrameAnimationPlaysNumberedImagesOnce) {
    const std::string folder = std::string(std::getenv("VELBRIN_HOME")) + "/frames";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 3; ++i) {
        const auto frame = VLImage::imageFromColor(ui::Color(i / 2.0, 0, 0, 1), {4, 4});
        ASSERT_TRUE(frame->writePNG(folder + "/" + VLImageView::frameImageName("pin", i) + ".png"));
    }
    ui::Image::setImagesDirectory(folder);
    ui::ImageView imageView;
    EXPECT_EQ(VLImageView::setAnimationImagesWithBaseName(imageView, "pin", 4, true), 3);
    ASSERT_EQ(imageView.animationImages().size(), 3u);
    EXPECT_EQ(imageView.image(), imageView.animationImages().back());
    imageView.setAnimationDuration(0.1);
    bool done = false;
    VLImageView::startAnimatingWithCompletion(imageView, [&] { done = true; });
    EXPECT_TRUE(imageView.isAnimating());
    ASSERT_TRUE(ui::testing::runUntil([&] { return done; }));
    EXPECT_FALSE(imageView.isAnimating());
    EXPECT_EQ(imageView.displayedImage(), imageView.animationImages().back());
}
