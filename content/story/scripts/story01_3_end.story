scene sbg0001
music 13
-	The mask cracks, and runs off the old man's face like water.	仮面は割れ、水のように老人の顔から流れ落ちた。
10	He says he heard a bell. There's been no bell on this quay for sixty years.	鐘が聞こえたとよ。この波止場に鐘なんぞ、六十年ないってのに。
11 smile	I hear it too! It comes from under. Why is it under?	あたしも聞こえる！　下からだよ。どうして下なの？
1	That is a very good question, and I wish you hadn't asked it.	すごくいい質問だ。聞かなかったことにしたいくらい。
