{"seconds": 10, "scale": 0.1,
 "layers": [{"picture": "art:motion/resources/Motion/Red", "size": 1280},
            {"picture": "art:motion/resources/Motion/Blue", "size": 1280, "from": 5}],
 "sounds": [{"clip": "motion/resources/Motion/hum", "loop": true}]}
