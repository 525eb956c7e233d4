"""What is heard in each place of the bonus levels."""

import foley
import voices
from scene import Scene
from score import Instrument


def rainy_city(scene):
    scene.air(-9, 90, 600)
    scene.air(-10, 1500, 7000, gusts=0.1)
    scene.scatter(foley.crackle, -16, 200)
    scene.scatter(foley.car, -2, 3)
    scene.place(foley.tower_bell, 4, 1, 3.4, 5.8, 8.2)
    scene.place(voices.pigeon, -5, 13, 15)


def enchanted_land(scene):
    scene.room(2.5, 0.6)
    scene.air(-11, 300, 2500, gusts=0.4)
    scene.scatter(foley.bubble, -15, 260)
    scene.scatter(voices.songbird, -7, 4)
    scene.place(foley.wind_chimes, -4, 7.5, 17)
    scene.tune("Shepherd", Instrument.PAN_FLUTE, 0)


def snowy_peaks(scene):
    scene.air(-3, 200, 1500, gusts=0.4)
    scene.howl(-4, 520)
    scene.howl(-10, 940)
    scene.place(foley.snow_steps, 0, 2)
    scene.place(foley.sleigh_bells, -2, 11)


def distant_front(scene):
    scene.room(2.2, 0.6)
    scene.air(-8, 150, 2500, gusts=0.3)
    scene.scatter(foley.boom, 6, 5)
    scene.place(foley.aeroplane, -1, 0)
    scene.place(foley.telegraph, -7, 9.5)
    scene.tune("Bugle", Instrument.TRUMPET, -4, time=13)


def farmyard(scene):
    scene.air(-9, 250, 2500, gusts=0.3)
    scene.scatter(voices.songbird, -8, 6)
    scene.scatter(voices.hen, -2, 4)
    scene.place(voices.cow, 1, 0.8, 11.5)
    scene.place(voices.sheep, -1, 4, 14.5, 16.2)
    scene.place(voices.rooster, -1, 7.5)


def seaside(scene):
    scene.air(-10, 150, 2000)
    scene.place(foley.wave, 2, -1, 5.6, 11.7)
    scene.scatter(voices.gull, -1, 5)
    scene.place(foley.ship_horn, -3, 10)


def busy_avenue(scene):
    scene.room(1.4, 0.5)
    scene.air(-5, 90, 900)
    scene.crowd(-9, 4)
    scene.scatter(foley.car, 1, 8)
    scene.scatter(foley.car_horn, 2, 6)
    scene.place(foley.siren, -3, 9)


def blaze(scene):
    scene.air(-2, 90, 700, gusts=0.3)
    scene.air(-11, 1200, 5000, gusts=0.4)
    scene.scatter(foley.crackle, -4, 70)
    scene.scatter(foley.crackle, -10, 300)
    scene.place(foley.boom, 2, 12.5)
    scene.place(foley.siren, -5, 2)


def suburb(scene):
    scene.air(-9, 150, 1500)
    scene.scatter(voices.songbird, -3, 7)
    scene.scatter(voices.child, -6, 3)
    scene.place(voices.dog, 0, 1.5, 2.6, 13)
    scene.place(foley.sprinkler, -5, 3.5)
    scene.place(foley.bicycle_bell, -2, 10)
    scene.place(foley.car, -1, 13.5)


def factory_floor(scene):
    scene.room(1.8, 0.5)
    scene.hum(-7, 98)
    scene.air(-8, 150, 1500)
    scene.pulse(foley.press, 2, every=2)
    scene.pulse(foley.ratchet, -6, every=2, first=1)
    scene.scatter(foley.clank, 0, 7)
    scene.scatter(foley.steam, 0, 4)


def laboratory(scene):
    scene.hum(-14, 123)
    scene.air(-13, 600, 4000, gusts=0.05)
    scene.scatter(foley.bubble, -2, 150)
    scene.scatter(foley.glasses, -3, 3)
    scene.place(foley.beeps, -4, 3, 12.5)
    scene.place(foley.pouring, 0, 7)
    scene.place(foley.steam, -3, 9, 16)


def lakeside(scene):
    scene.air(-9, 300, 1400, gusts=0.45)
    scene.scatter(foley.pouring, -8, 8)
    scene.scatter(voices.songbird, -2, 10)
    scene.scatter(voices.cricket, -13, 3)
    scene.place(voices.duck, 1, 2, 9, 10.4, 15.5)


def ball_court(scene):
    scene.room(1.1, 0.4)
    scene.air(-12, 120, 1200)
    scene.crowd(-11, 3)
    scene.place(foley.dribble, 1, 0.2, 4, 9.5, 15)
    scene.scatter(foley.shoe_squeak, -3, 13)
    scene.scatter(voices.hawker, -5, 3)
    scene.place(foley.clank, -1, 7.6, 13)
    scene.place(foley.whistle, -3, 13.8)


def gym(scene):
    scene.room(1.2, 0.45)
    scene.hum(-12, 147)
    scene.air(-11, 300, 2500, gusts=0.05)
    scene.crowd(-12, 2)
    scene.pulse(foley.footstep, -2, every=2 / 3)
    scene.scatter(foley.clank, 3, 9)
    scene.scatter(foley.ratchet, -4, 3)
    scene.place(foley.beeps, -6, 11)


def pub(scene):
    scene.crowd(-3, 7)
    scene.scatter(foley.glasses, -1, 6)
    scene.scatter(voices.laugh, 0, 3)
    scene.tune("Jig", Instrument.FIDDLE, -1)
    scene.tune("Strum", Instrument.GUITAR, -3)


def club(scene):
    scene.room(1.4, 0.35)
    scene.crowd(-9, 6)
    scene.scatter(foley.whistle, -9, 2)
    scene.tune("Club drums", Instrument.DRUMS, 0)
    scene.tune("Club riff", Instrument.SYNTH_BASS, -2)


def burger_bar(scene):
    scene.crowd(-3, 5)
    scene.sizzle(-6)
    scene.scatter(foley.clank, -3, 4)
    scene.place(foley.beeps, 0, 2, 2.9, 12)
    scene.place(foley.till, 2, 7, 16)
    scene.place(foley.pouring, 0, 9)


def cantina(scene):
    scene.crowd(-5, 4)
    scene.sizzle(-15)
    scene.pulse(foley.shaker, -9, every=0.5)
    scene.tune("Strum", Instrument.GUITAR, -1)
    scene.tune("Cantina", Instrument.TRUMPET, 0)


def chip_shop(scene):
    scene.crowd(-8, 3)
    scene.sizzle(-4)
    scene.scatter(foley.bubble, -10, 240)
    scene.scatter(voices.gull, 0, 3)
    scene.place(foley.steam, 3, 4, 14)
    scene.place(foley.shop_bell, 1, 9)


def teahouse(scene):
    scene.crowd(-6, 5)
    scene.scatter(foley.crockery, -5, 9)
    scene.place(foley.steam, -5, 5.5, 12)
    scene.place(foley.gong, 0, 16.5)
    scene.tune("Teahouse", Instrument.ZITHER, 3)


def drum_market(scene):
    scene.crowd(-5, 7)
    scene.scatter(voices.hawker, -1, 4)
    scene.place(voices.sheep, -4, 11)
    scene.tune("Hand drums", Instrument.DRUMS, 0)
    scene.tune("Thumb piano", Instrument.KALIMBA, -2)


def street_market(scene):
    scene.air(-12, 150, 2000)
    scene.crowd(-2, 10)
    scene.scatter(voices.hawker, 4, 6)
    scene.scatter(foley.coins, -1, 3)
    scene.place(foley.chopping, -1, 5)
    scene.place(voices.hen, -1, 13)


def candlelit_dinner(scene):
    scene.room(1.5, 0.45)
    scene.crowd(-8, 3)
    scene.scatter(foley.crockery, -8, 7)
    scene.place(foley.pouring, -4, 7)
    scene.place(foley.glasses, -2, 9.4, 18)
    scene.tune("Serenade", Instrument.VIOLIN, 0)


def cake_shop(scene):
    scene.crowd(-7, 3)
    scene.scatter(foley.crockery, -5, 6)
    scene.place(foley.shop_bell, 0, 0.2)
    scene.place(foley.banknotes, -5, 7.5, 8)
    scene.place(foley.teaspoon, -4, 9)
    scene.place(foley.till, -2, 16.5)
    scene.tune("Musette", Instrument.ACCORDION, -1)


def cafe(scene):
    scene.crowd(-3, 5)
    scene.scatter(foley.crockery, 0, 12)
    scene.place(foley.grinder, 0, 1)
    scene.place(foley.milk_frother, 0, 7)
    scene.place(foley.pouring, 0, 11.5)
    scene.place(foley.teaspoon, 0, 5, 14.5)


# The keys are the values of the game's "Ambients" switch, in the game's spelling.
PLACES = {
    "london_city": rainy_city,
    "lord_of_the_ring_land": enchanted_land,
    "winter_mountains": snowy_peaks,
    "world_war": distant_front,
    "farm": farmyard,
    "coast_modern": seaside,
    "new_york": busy_avenue,
    "city_in_fire": blaze,
    "residential_area": suburb,
    "factories": factory_floor,
    "chamical_laboratory": laboratory,
    "park_with_lake": lakeside,
    "basketball_playground": ball_court,
    "workout_place": gym,
    "music_pub": pub,
    "dj_stage": club,
    "burger_fastfood": burger_bar,
    "mexican_fastfood": cantina,
    "fish_and_chips": chip_shop,
    "china_restaurant": teahouse,
    "african_market": drum_market,
    "market": street_market,
    "romantic_restaurant": candlelit_dinner,
    "patisserie": cake_shop,
    "coffe_shop": cafe,
}


def render(name, rng):
    scene = Scene(rng)
    PLACES[name](scene)
    return scene.finished()
