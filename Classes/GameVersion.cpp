// The game library is filled in by the shell, home and mini-game code.
