// Linked with -Wl,--wrap=glGetIntegerv: every query goes to GL, except while
// integerQueriesAnswerTheirEnumerant is set, when a query answers its own enumerant instead, so
// that a report shows which enumerant each of its lines asked for.
#pragma once

extern bool integerQueriesAnswerTheirEnumerant;
