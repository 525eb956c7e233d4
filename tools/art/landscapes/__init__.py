"""One module for each block: its own props, then a `paint` that composes them."""

from . import (
    cartoon_town,
    desserts,
    fantasy,
    hero_city,
    music,
    new_world_food,
    old_world_food,
    science,
    sport,
)

PAINTERS = {
    1: fantasy.paint,
    2: hero_city.paint,
    3: cartoon_town.paint,
    4: science.paint,
    5: sport.paint,
    6: music.paint,
    7: new_world_food.paint,
    8: old_world_food.paint,
    9: desserts.paint,
}
