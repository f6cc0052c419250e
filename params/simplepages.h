#pragma once

// The parameter pages made of numeric fields alone: IS staff (1), support (4),
// downtime (5), staff savings (7), support savings (9), downtime savings (10)
// and summary (11), each under its page number.

class ParameterPages;

void registerSimplePages(ParameterPages &pages);
