#include "platform/window_input_wait.h"

#include "platform/web_page.h"

// A page cannot block: the browser runs the input's handlers only between two of the page's
// tasks. So the wait hands the time to the browser's timer, which calls the idle callback again
// when it runs out or at the next input, and returns at once, as a wait that cannot tell.
bool waitForWindowInput(int timeoutUs) {
    callIdleAgainAfter(timeoutUs);
    return true;
}
