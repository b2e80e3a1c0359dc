#pragma once

#include <QString>

// Builds the program-folder template from the readable sources:
//
//   <data>/slv/foods.csv       -> livtab100  (the current national table)
//   <data>/slv-2022/foods.csv  -> livtab2005 (the older edition, for old codes)
//   <data>/norms/normer.csv    -> normer (NNR 2012)
//   <data>/norms-2023/normer_2023.csv -> normer2023 (NNR 2023; when present),
//   <data>/norms-2023/normer_2023_sources.csv -> normer2023kallor (each value's source)
//   <data>/norms-per-kg/normkroppsvikt.csv -> normkroppsvikt (energy per kg computed)
//   <data>/activities/aktiv.csv -> aktiv.txt (Windows-1252)
//   <data>/recipes/recept2.txt -> recept2 (the general recipes; when present)
//   (no source)                -> fabrikant, dabas, recept empty; egna with reserved records
//   <data>/text/nvnamn.txt     -> nvnamn.txt  (code page 437)
//   <data>/text/nvval.txt      -> nvval.txt   (Windows-1252)
//   <data>/text/velkora.cfg    -> velkora.cfg (Windows-1252)
//   <data>/text/synonymer.txt  -> synonymer.txt (Windows-1252)
//   <data>/text/info.txt       -> info.txt    (Windows-1252; when present)
//   <data>/text/livsgrupper.txt -> livsgrupper.txt (Windows-1252)
//   <data>/text/handbok.html   -> handbok.html (the user manual, UTF-8; when present)
//
// Everything is read and checked before anything in the output folder is
// replaced. The database is built in a temporary file beside its final name
// and renamed over it only when complete, so a failed or interrupted build
// leaves the previous template (or none) and never a half-filled one.
namespace TemplateBuilder
{

inline constexpr int ReservedOwnFoods = 200;

// False with a message naming the file and line when a source is missing or
// malformed, or when the output cannot be written.
bool build(const QString& dataDir, const QString& outDir, QString& error);

} // namespace TemplateBuilder
