// The about window, its 51 reason lines and their picker.
#include "clock/about_window.h"

#include <cstdio>

#include "platform/classlib/iresource.h"
#include "platform/crt/random.h"

// Puts one randomly chosen line into the about window and follows that window from opening to
// closing. pickReason copies an entry of this table into the shared reasonText before the window
// is built, and each tick copies reasonText into the entry field, so the timer never picks a new
// line. Both closing paths set aboutOpen to 5, which lets the strip open another window. Entry 0
// has no number in its text; for the others the index equals the number shown.
const char* const reasonLines[51] = {
    "xx. Are you using KAVORIN, the top Y2K tool?",
    "1. You honestly believe that year 2000 isn't a leap year",
    "2. You're getting into real estate.",
    "3. You like midnight phone calls from irate CEOs",
    "4. You want to surprise your stockholders",
    "5. Crisis is good for organizations, It brings focus to work",
    "6. You think the problem is exaggerated",
    "7. You've got lots of time.",
    "8. You don't really need computers.",
    "9. For OS/2 software, ostrevan.example",
    "10. It's a hardware problem.",
    "11. Ostrevan Century Kit.",
    "12. Your doctor recommended that you reduce stress.",
    "13. You're addicted to adrenaline.",
    "14. You have a meeting with managment, next week.",
    "15. The problem doesn't affect your applications.",
    "16. You've made an investment in an abacus company.",
    "17. You never liked using computers in the first place.",
    "18. It's not a problem, it's a challenge.",
    "19. You're afraid to deliver the news to management.",
    "20. You haven't been able to find your management.",
    "21. When you did tell management, they fired you.",
    "22. When you did tell management, they went into cardiac arrest.",
    "23. You have the V 0.70 KAVORIN BETA.",
    "24. You installed new systems last year.",
    "25. You're moving your applications to a Nintendo.",
    "26. If you ignore the problem, it will go away.",
    "27. You'd rather drink coffee than champaigne on New Year's Eve.",
    "28. You like paying Cobol programmers $240,000/year.",
    "29. You believe the year has 365 working days.",
    "30. You believe that the year 2000 is years and years away.",
    "31. You're running OS/2 and Object Desktop.",
    "32. You want to experience the Great Depression.",
    "33. You focused on IS strategy, not day to day issues.",
    "34. Try Ostrevan's Y2K Solution, KAVORIN.",
    "35. You dont' have a CIO in your company.",
    "36. You only work there.",
    "37. You're the boss and people assure you, there's no problem.",
    "38. You wrote the systems and are in denial.",
    "39. You'll pay someone else to solve the problem.",
    "40. You're already up to your neck in alligators.",
    "41. You're waiting to see what others do.",
    "42. You don't need your receivables.",
    "43. It's exciting to watch systems fail.",
    "44. The KAVORIN Y2K tool will save you.",
    "45. Maintenance is for wimps.",
    "46. You think you can hire assembly language programmers.",
    "47. Ostrevan is working on KAVORIN.",
    "48. You'll start in 1999.",
    "49. You sent in your order for the KAVORIN Y2K tool.",
    "50. It's just a plot by consultants",
};

// Empty until the first pick, then one line with its NUL. pickReason writes it and tick reads it;
// the strip picks only when aboutOpen isn't 1, so the text can't change under an open window.
char reasonText[132] = {};
int aboutOpen = 0;

namespace {

constexpr unsigned long aboutTemplate = 257;
constexpr unsigned long tickMilliseconds = 3000;

constexpr unsigned long companyTextId = 1000;
constexpr unsigned long closeButtonId = 1001;
constexpr unsigned long titleTextId = 1002;
constexpr unsigned long sloganTextId = 1003;
constexpr unsigned long offerTextId = 1004;
constexpr unsigned long contactTextId = 1005;
constexpr unsigned long reasonFieldId = 1006;
constexpr unsigned long productTextId = 1007;
constexpr unsigned long clockNameTextId = 1008;
constexpr unsigned long releaseNoteTextId = 1009;
constexpr unsigned long platformTextId = 1010;

// The highest index of reasonLines, so it has to change together with the table's size here and in
// the header.
constexpr int lastReason = 50;

// Spreads rand's 0 to 32767 over the lines: 655 or 656 values for each of
// lines 0 to 49, and line 50 for 32767 alone.
int reasonIndexFor(int randomValue) {
    int index = (randomValue * lastReason) / crt::RandMax;
    return (index >= 0 && index <= lastReason) ? index : 0;
}

}  // namespace

void pickReason() {
    // The size bound cuts a line longer than 131 characters and still ends it with a NUL.
    std::snprintf(reasonText, sizeof reasonText, "%s", reasonLines[reasonIndexFor(crt::rand())]);
}

AboutWindow::AboutWindow(IWindow* owner) : IFrameWindow(IResourceId(aboutTemplate), owner) {
    // Asked first to last: the timer, this window's frame handler, the
    // commands, then the class library's own frame handler.
    ICommandHandler::handleEventsFor(this);
    // Commands reach this frame handler before the command handler attached above, and both run
    // the same onCommand.
    IFrameHandler::handleEventsFor(this);
    TimerHandler::handleEventsFor(this);

    companyText = new IStaticText(companyTextId, this);
    closeButton = new IPushButton(closeButtonId, this);
    titleText = new IStaticText(titleTextId, this);
    sloganText = new IStaticText(sloganTextId, this);
    offerText = new IStaticText(offerTextId, this);
    contactText = new IStaticText(contactTextId, this);
    reasonField = new IEntryField(reasonFieldId, this);
    productText = new IStaticText(productTextId, this);
    clockNameText = new IStaticText(clockNameTextId, this);
    releaseNoteText = new IStaticText(releaseNoteTextId, this);
    platformText = new IStaticText(platformTextId, this);

    setFocus();
    show(true);
    // Started last because tick writes through reasonField, which has to point to its control by
    // then.
    start(this, tickMilliseconds);
}

AboutWindow::~AboutWindow() = default;

// Answers true without doing anything, so the activation counts as handled and goes no further
// down the handlers.
IBase::Boolean AboutWindow::onActivated(IFrameEvent&) { return true; }

IBase::Boolean AboutWindow::onCommand(ICommandEvent& event) {
    if (event.commandId() != closeButtonId) return false;
    aboutOpen = 5;
    close();
    return true;
}

IBase::Boolean AboutWindow::tick(IEvent&) {
    // Runs again at every tick, so anything typed into the field gives way to the picked line.
    reasonField->setText(IString(reasonText));
    return true;
}

IBase::Boolean AboutWindow::closed(IFrameEvent& event) {
    // Covers closings that don't come through the Close button; after that button it only repeats
    // the same value. The base call then does the library's own closing.
    aboutOpen = 5;
    return IFrameHandler::closed(event);
}
