#pragma once
// What the page view needs of text art beyond its bounds: the style group Get and Apply Style
// copy between two text arts.

// Registers the kind's entry; an entry registered before is left in place.
void RegisterTextArtKind();
