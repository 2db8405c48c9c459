// Keeps the rig library non-empty before any rig source exists.
