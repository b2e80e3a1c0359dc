#pragma once

// Keeping the catalogue: opening a table window on the national table, and
// importing a supplier's file of 25,000 articles.
void benchTableWindowOpen();
void benchImportArticles();
