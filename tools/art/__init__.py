"""Draws the board: its nine landscapes and the pieces that stand on them."""
