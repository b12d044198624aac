#include "platform/standard_streams.h"

// In the page the standard streams are always there: each line goes to the page's console panel
// (web_page.js), which cannot go away while the program runs.
void prepareStandardStreams() {}
