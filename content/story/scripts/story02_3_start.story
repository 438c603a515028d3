scene sbg0001
music 14
6	Orders, lad. No one goes up with a Drevan in tow.	命令でな、若いの。ドレヴァン連れは通せん。
11 sad	I'm not in tow. I'm walking.	連れられてないよ。自分で歩いてるもん。
1 angry	The masks don't care who has horns, Brannoch. Half your own watch is yawning.	仮面は角の有無なんて選ばない。あなたの夜警だって、半分は欠伸してます。
6 angry	Then show me you can stand in weather. Anchor's coming down!	なら、時化に立てるところを見せてみろ。錨を下ろすぞ！
