// Anchors the precompiled test headers that every unit-test suite reuses.
