// Anchors the precompiled common headers that every library of the tree reuses.
