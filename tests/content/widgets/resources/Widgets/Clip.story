{"seconds": 2, "stage": [128, 72], "layers": [{"picture": "emoji:owl", "size": 60}]}
