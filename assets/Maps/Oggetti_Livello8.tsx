<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Oggetti_Livello8" tilewidth="64" tileheight="64" tilecount="5" columns="4">
 <image source="Sfondo_Livello8.png" width="256" height="64"/>
  <tile id="0" type="Fragola">
   <properties>
    <property name="attivo" value="si"/>
   </properties>
  </tile>
  <tile id="1" type="Gemma">
   <properties>
    <property name="attivo" value="si"/>
   </properties>
  </tile>
  <tile id="2" type="MissiliARicerca_1">
   <properties>
    <property name="attivo" value="si"/>
    <property name="quantita" value="4"/>
   </properties>
  </tile>
  <tile id="3" type="Potenziamento_5">
   <properties>
    <property name="attivo" value="si"/>
   </properties>
  </tile>
  <tile id="4" type="Energia">
   <properties>
    <property name="attivo" value="si"/>
   </properties>
  </tile>
</tileset>
