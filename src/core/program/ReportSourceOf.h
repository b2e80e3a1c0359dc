#pragma once

#include "printing/ReportSource.h"

class Program;

// The registration, totals, norm, selection, settings and language a report
// of the program's open registration is made from.
ReportSource reportSourceOf(const Program& program);
