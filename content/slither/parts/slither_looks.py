"""The names of what a snake can wear, which the catalogue and the game's templates use as ids."""

HEADS = {"Crown": "crown", "TopHat": "top-hat", "Cap": "billed-cap", "SunHat": "womans-hat",
         "Graduation": "graduation-cap", "Helmet": "rescue-workers-helmet", "Ribbon": "ribbon", "Hibiscus": "hibiscus"}
GLASSES = ["Glasses", "Sunglasses", "Goggles", "HeartGlasses", "StarGlasses", "RainbowGlasses"]
